#pragma once
// Every statement of the parameters screen beside the settings row itself:
// the lookups its lists read, the side tables it edits (additions per
// service type, retention exclusions, document templates, launch-type
// blocks), the users and launch types the blocks are chosen from and the
// projects a recalculation runs over.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

// The screen's record sets, owned by the parent given, not yet open: the
// movement codes, the service list and the CNAE codes (the drop-down
// lists), the additions over the basic hour (checked before a post), the
// launch types left out of the retention, the document store's areas and
// templates and the launch-type blocks per user.
struct ConsultasSistema {
    db::RecordSet* codMov = nullptr;
    db::RecordSet* listaServico = nullptr;
    db::RecordSet* cnae = nullptr;
    db::RecordSet* adicional = nullptr;
    db::RecordSet* retencao = nullptr;
    db::RecordSet* areaGed = nullptr;
    db::RecordSet* gedModelos = nullptr;
    db::RecordSet* bloqueios = nullptr;
};
ConsultasSistema CriaConsultasSistema(QObject* pai);

// A code with its caption, as the block lists show it ("code - caption").
struct CodigoDescrito {
    QString codigo;
    QString descricao;
};
// The users a block is given to, by code.
QList<CodigoDescrito> UsuariosBloqueio(db::Database& db);
// The launch types that may be blocked, by code.
QList<CodigoDescrito> TiposLancamentoBloqueio(db::Database& db);
// The projects among the chosen ones (ids) that still exist, by id.
QList<int> ProjetosRateio(db::Database& db, const QStringList& escolhidos);

} // namespace lavrix::shell
