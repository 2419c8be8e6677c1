#pragma once
// The saves of the court logins and of the intimations capture schedule,
// with their checks and audit rows. Each returns what the window tells the
// user; nothing is shown from here.
#include "monitoring/data/loginstribunal.h"

namespace lavrix::monitoring {

struct SaidaGravacao {
    bool gravado = false;
    QString aviso;   // a warning: nothing was written
    QString titulo;  // the warning's title, when it has one
    QString erro;    // a failure of the database
    qlonglong id = 0;
    int diaSemana = 0; // a saved schedule entry's day
};

// The error text of a failed save: the fixed line and the database's message.
QString MensagemErroGravacao(const QString& detalhe);
// The refusal of a password the stored form cannot keep.
QString MensagemSenhaIrrecuperavel();

// Kind 1 ("Gravar" of "Tribunal x Acesso ( peças )"): court, user and
// password required; one robot login per court.
SaidaGravacao GravarTribunalSenha(db::Database& db, const LoginTribunal& login);

// Kind 2 ("Salvar" of "Intimações (Configuração)"): court, user, password
// and modality required; writes the "Gravar" audit row.
SaidaGravacao GravaLoginIntimacao(db::Database& db, const LoginTribunal& login);

// A schedule entry: `idHora` 0 inserts, else only the hour of that entry
// changes (never its day). `hora` is the hour's two digits. An hour the
// login already holds on that day is refused with the four-line box.
struct PedidoAgenda {
    qlonglong idLogin = 0;
    QString tribunal, usuario;
    qlonglong idHora = 0;
    int diaSemana = 0; // 1 Sunday … 7 Saturday
    QString hora;
};
SaidaGravacao GravaEntradaAgenda(db::Database& db, const PedidoAgenda& pedido);
// Deletes the entry's hour (its weekday row stays) with its audit row; a
// failure is only logged.
void ExcluiEntradaAgenda(db::Database& db, const EntradaAgenda& entrada, const QString& tribunal);

// "Segunda-Feira" … for day numbers 1 to 7.
QString NomeDiaSemana(int dia);

} // namespace lavrix::monitoring
