#pragma once
// The operations of the monitoring key dialog of a lawsuit instance, with
// their questions and messages (through the prompt service): saving the key
// and the court login for documents, adding the instance to a rule, taking
// it off monitoring and showing the stored court password.
#include "monitoring/data/chavevigilostore.h"

namespace lavrix::monitoring {

// What the dialog's fields hold when a button is pressed.
struct CamposChaveVigilo {
    QString numero;          // "Número do Processo" as shown
    QString chave, sigla;
    QString usuarioTribunal;
    QString senhaDigitada;   // blank: the stored password stays
    int regra = 0;           // the chosen rule (0: none)
};

// "Gravar": false when the number is refused (the window stays open); true
// otherwise, saved or not (the window closes).
bool GravaChaveVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f, const QString& usuario);

enum class ResultadoAdicaoVigilo { SemRegra, NaoConfirmada, JaPendente, Adicionada };
// "Adicionar Vigilo (Andamentos)".
ResultadoAdicaoVigilo AdicionaProcessoVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f,
                                             const QString& usuario);

// "Excluir": true when the instance left monitoring (the window closes).
bool ExcluiChaveVigilo(db::Database& db, const ContextoChaveVigilo& c, const CamposChaveVigilo& f, const QString& usuario);

// The stored court password in clear, for users holding the right to see
// it (an audit row tells who saw it); nullopt when refused or none stored.
std::optional<QString> MostraSenhaInstancia(db::Database& db, const ContextoChaveVigilo& c);

} // namespace lavrix::monitoring
