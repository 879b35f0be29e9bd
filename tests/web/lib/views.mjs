// A page's two views as a reader picks them: the menu bar's toggle, whose
// choice the site then keeps for every page. A test about one view chooses
// it, since which view a page starts in depends on the window and the zoom.

export const shownView = (page) => page.evaluate(() => document.documentElement.dataset.view);

// The toggle is named after the view it leads to.
const toggleName = { originale: 'Vista originale', lettura: 'Vista lettura' };

export async function chooseView(page, view) {
  if ((await shownView(page)) === view) {
    // Shown by default: the reader's choice makes it hold under zoom too.
    await page.evaluate((v) => window.localStorage.setItem('olio-vista', v), view);
    return;
  }
  await page.getByRole('button', { name: toggleName[view] }).click();
  const shown = await shownView(page);
  if (shown !== view) throw new Error(`the toggle shows the ${shown} view, not the ${view} view`);
}

// Back to the view the window itself asks for.
export const forgetView = (page) => page.evaluate(() => window.localStorage.removeItem('olio-vista'));
