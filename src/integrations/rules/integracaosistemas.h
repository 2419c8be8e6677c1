#pragma once
// The decisions of the outside-software integration screens: the header
// default's check by the field's type, the system's password on saving, the
// search fields and message kinds, and the help texts.
#include "integrations/data/integracaodados.h"

#include <QString>
#include <QStringList>

namespace lavrix::integrations {

// False when the default converts to a value the type refuses: an integer
// below 0, a date before 30/12/1899, an amount below 0. A text that does
// not convert at all passes.
bool ConteudoDefaultValido(const QString& tipo, const QString& texto);

// The stored password of a system being saved: a blank box keeps the stored
// one, a typed one is scrambled. Empty optional: the typed password would
// not come back exactly (refused).
std::optional<QString> SenhaSistemaGravada(const QString& digitada, const QString& guardada);
QString MensagemSenhaSistemaRecusada();

// "Buscar por:" and the message kinds with the header table of each.
const QStringList& CamposBuscaIntegracao();
struct TipoMensagemIntegracao {
    const char* texto;
    const char* tabela;
};
const QList<TipoMensagemIntegracao>& TiposMensagemIntegracao();

QString AjudaBuscaIntegracao();
QString AjudaGridSimplificado();
QString PerguntaReplicacao(const QString& campoLavrix);

} // namespace lavrix::integrations
