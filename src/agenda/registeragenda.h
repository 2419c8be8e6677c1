#pragma once
// Registration of the agenda at the program's start: its data module, the
// agenda screen, the core's AgendaPrazos service, the reopening of its
// queries that "Atualizar Arquivos" asks for, and the login check of due
// deadlines that the main program wires.
#include <QStringList>

namespace lavrix::agenda {

void registerAgenda();

// The check at login (mode "checa" with the user's lawyer code): skipped
// when the program was started with a document file as first argument.
void ChecaPrazosAoEntrar(const QStringList& argumentos);

// The task list beside the main window: opened at login (with its wait
// text; errors there are swallowed) and by "&Painel de Prazos e Tarefas".
void AbrePainelPrazosAoEntrar(bool mostraEspera);
void AbrePainelPrazos();

} // namespace lavrix::agenda
