#pragma once
// The reads of a web form's answers for one record: the form, the answer
// row of "Rirod_FM_" + form id (key agenda_id), the fields of the answered
// pages and the items of the choice fields.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::integrations {

struct FormularioWeb {
    QString id;
    QString descricao;
    QString grupo;
};

// The form by its id; nullopt when it does not exist.
std::optional<FormularioWeb> leFormularioWeb(db::Database& db, const QString& formularioId);

// One answer row: its columns by lower-cased name.
using LinhaRespostas = QHash<QString, QVariant>;

// The answer row of a deadline (agenda_id = ident) in the form's answer
// table; nullopt when the id is no identifier, the table does not exist or
// no row answers the deadline.
std::optional<LinhaRespostas> leRespostasDoPrazo(db::Database& db, const QString& formularioId, int ident);

// One field of a form, as the answered pages list it.
struct CampoRespondido {
    QString campoId;
    QString nome;
    QString tipo;
};

// The fields on the pages -1 and -2 and on the given pages, by ordem.
QList<CampoRespondido> leCamposRespondidos(db::Database& db, const QString& formularioId, const QList<int>& paginas);

// The description of the item of a choice field whose value is `valor`;
// nullopt when no item has it.
std::optional<QString> descricaoItemCampo(db::Database& db, const QString& campoId, const QString& valor);

} // namespace lavrix::integrations
