// Compares two pictures of the same screen by structure, not pixels: both are
// cut into square cells, and a cell is inked where a notable share of its
// pixels differs from the screen's back colour. Fonts are hinted differently
// by the browser and by the program, so single pixels may not agree; where the
// boxes, pictures and lines of text are, must.

export const cellSize = 20;
// A pixel is ink when one of its channels is this far from the back colour.
const inkChannel = 48;
// A cell is inked when this share of its pixels is ink.
const inkShare = 0.08;

// Runs in the browser: decodes both PNGs (data URLs) on a canvas and measures.
function measureInPage({ first, second, back, cellSize, inkChannel, inkShare }) {
  const decode = async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, canvas.width, canvas.height);
  };
  return Promise.all([decode(first), decode(second)]).then(([a, b]) => {
    if (a.width !== b.width || a.height !== b.height) {
      return { error: `sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}` };
    }
    const { width, height } = a;
    const isInk = (data, i) => Math.abs(data[i] - back[0]) > inkChannel || Math.abs(data[i + 1] - back[1]) > inkChannel
      || Math.abs(data[i + 2] - back[2]) > inkChannel;
    let cells = 0, agreeing = 0, inkedFirst = 0, inkedSecond = 0, difference = 0;
    for (let top = 0; top < height; top += cellSize) {
      for (let left = 0; left < width; left += cellSize) {
        let inkA = 0, inkB = 0, pixels = 0;
        for (let y = top; y < Math.min(top + cellSize, height); ++y) {
          for (let x = left; x < Math.min(left + cellSize, width); ++x) {
            const i = (y * width + x) * 4;
            inkA += isInk(a.data, i);
            inkB += isInk(b.data, i);
            difference += (Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1])
              + Math.abs(a.data[i + 2] - b.data[i + 2])) / 3;
            ++pixels;
          }
        }
        const cellA = inkA > inkShare * pixels, cellB = inkB > inkShare * pixels;
        ++cells;
        agreeing += cellA === cellB;
        inkedFirst += cellA;
        inkedSecond += cellB;
      }
    }
    return { cells, agreement: agreeing / cells, inkedFirst, inkedSecond, meanDifference: difference / (width * height) };
  });
}

// Measures two PNG buffers in `page` (any page of the browser) against the
// back colour [r, g, b].
export function compareStructure(page, firstPng, secondPng, back) {
  const url = (png) => `data:image/png;base64,${png.toString('base64')}`;
  return page.evaluate(measureInPage, {
    first: url(firstPng), second: url(secondPng), back, cellSize, inkChannel, inkShare,
  });
}
