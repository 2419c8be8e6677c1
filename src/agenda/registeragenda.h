#pragma once
// Registration of the agenda at the program's start: its data module, the
// agenda screen, the core's AgendaPrazos service, and the two hooks the main
// program wires: the login check of due deadlines and "Atualizar Arquivos".
#include <QStringList>

namespace lavrix::agenda {

void registerAgenda();

// The check at login (mode "checa" with the user's lawyer code): skipped
// when the program was started with a document file as first argument.
void ChecaPrazosAoEntrar(const QStringList& argumentos);

// "Atualizar Arquivos": the main data module's lookups again, then the
// agenda's lists last.
void AtualizarArquivos();

} // namespace lavrix::agenda
