#pragma once
// Program-wide flags of the error path, read and cleared by screens.
namespace lavrix::core {

// The global error dialog re-established the database connection; while it
// is set, the next error of a record set closed by the loss passes silently.
inline bool ConexaoRecuperada = false;
// A duplicate-key error was told to the user; the time-sheet screen reads
// and clears it after a failed save.
inline bool ChaveDuplicadaInformada = false;
// The component-rule editing mode: an administrator right-clicks controls to
// give them rules. Off at start; lasts until switched off, which ends the
// program.
inline bool ModoEdicaoPermissoes = false;

} // namespace lavrix::core
