#pragma once
// Opens a written file with the system's default program (exports, report
// PDFs). Tests replace the opener to see what would be opened.
#include <QString>
#include <functional>

namespace lavrix::ui_common {

// True when the opener accepted the file.
bool abreArquivo(const QString& path);
// nullptr restores the system's opener (QDesktopServices).
void setAbreArquivoHook(std::function<bool(const QString&)> opener);

} // namespace lavrix::ui_common
