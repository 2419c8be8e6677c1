#pragma once
// The log writer and the small state file of the service-invoice
// transmission, both under the per-user folder "Lavrix" of the temporary
// folder.
#include <QString>

namespace lavrix::core {

// The user's temporary folder, ending with "/"; asked of the system once and
// kept for the run.
QString PastaTemp();
// The per-user base folder: PastaTemp() + "Lavrix".
QString PastaBaseLavrix();

// Appends one line to the log "name".log in the folder dir. An empty (blank)
// dir, or the program's own folder, means the base folder; an empty name the
// daily log "Lavrix" + "dd-mm-yyyy". The line is "dd/mm/yyyy hh:mm:ss - " +
// program version + " [ " + user code + " ] : " + message (no stamp when the
// message is empty or begins with "***"). A log of 35000 KB or more is first
// moved to dir/BackupLog/name_ddmmyyyy.log. Safe from any thread: lines never
// interleave. Returns false when the line could not be written (the line is
// lost; the caller's work goes on).
bool GravaLog(const QString& dir, const QString& name, const QString& message);

// Size of an existing file in "KB" (bytes / 1024) or "MB" (bytes / 1024²);
// any other unit gives bytes. -1 when the file cannot be measured.
double TamanhoArquivo(const QString& path, const QString& unit);

// The transmission's state file: PastaBaseLavrix()/XMLNFSe/_ProcNFSe_Lavrix.ini,
// section "NFSE".
void GravaIniNFSe(const QString& key, const QString& value);
QString LeIniNFSe(const QString& key);

namespace log {
// Size at which a log is moved to BackupLog: 35000 KB.
inline constexpr qint64 RotationBytes = 35000LL * 1024;
// Replaces the kept temporary folder (tests). Empty asks the system again.
void setTempFolderForTesting(const QString& folder);
} // namespace log

} // namespace lavrix::core
