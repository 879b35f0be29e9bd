#pragma once
// Content texts (information-box prompts, long captions), written in
// assets/texts/<name>.txt and built into the program.

#include <QString>

#include <string_view>

// The text named `name` (for example "frmTitolo.Label3.prompt"); empty when
// there is no such text.
QString contentText(std::string_view name);
