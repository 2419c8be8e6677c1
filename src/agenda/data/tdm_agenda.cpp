/*
 * Builds the shared lookup lists as closed, read-only record sets and publishes the module through
 * a file-level pointer. Construction sets only the SQL and the calculated field; ReabreConsultas
 * supplies the connection and opens the lists, so it also serves as the first opening.
 */
#include "agenda/data/tdm_agenda.h"

#include "core/session.h"

namespace lavrix::agenda {

namespace {
TDM_Agenda* g_instancia = nullptr;

// The record set is a child of dono, which deletes it. It has no database yet and is not opened
// here.
db::RecordSet* lista(QObject* dono, const char* nome, const char* sql)
{
    auto* rs = new db::RecordSet(dono);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setSql(QString::fromUtf8(sql));
    rs->setReadOnly(true);
    return rs;
}
} // namespace

TDM_Agenda::TDM_Agenda(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM_Agenda"));
    Tgrupos = lista(this, "Tgrupos", "SELECT * FROM Rirod_GrupoCliente ORDER BY Descricao");
    TAdvogado_Copia = lista(this, "TAdvogado_Copia", "SELECT Codigo, Nome, Razao, Status FROM Rirod_Advogado ORDER BY Nome");
    qryCodMovCompleto = lista(this, "qryCodMovCompleto", "SELECT * FROM Rirod_CodMov ORDER BY Descricao");
    TSubStatusPrazo = lista(this, "TSubStatusPrazo",
                            "SELECT Codigo, Descricao, tipo FROM Rirod_Agenda_SubStatusPrazo ORDER BY Descricao");
    TSubStatus = lista(this, "TSubStatus", "SELECT codigo, descricao, tipo FROM Rirod_Agenda_SubStatus ORDER BY descricao");
    TAdvogado = lista(this, "TAdvogado",
                      "SELECT Codigo, Nome, Razao, Hora, Setor, Status, Unidade, Cidade, E_mail, VisualizarAdvAgenda, "
                      "VisualizarDelegaAgenda FROM Rirod_Advogado ORDER BY Nome");
    TAdvogado->addCalculatedField(QStringLiteral("CidadeUfValor"), db::ColumnType::Text,
                                  [](const db::RecordView& r) { return QVariant(r.value(QStringLiteral("Cidade")).toString()); })
        .setSize(100);
    qryTribunal = lista(this, "qryTribunal", "SELECT * FROM Rirod_Tribunais ORDER BY Descricao");
    qryvaras = lista(this, "qryvaras", "SELECT * FROM Rirod_Varas ORDER BY Descricao");
    g_instancia = this;
}

// The pointer is cleared only if it still names this object, so destroying an older module does
// not hide a newer one.
TDM_Agenda::~TDM_Agenda()
{
    if (g_instancia == this) g_instancia = nullptr;
}

TDM_Agenda* TDM_Agenda::instancia() { return g_instancia; }

// ReabreConsultas reaches the lists through this one, so a list added in the constructor must be
// added here too.
QList<db::RecordSet*> TDM_Agenda::listas() const
{
    return {Tgrupos, TAdvogado_Copia, qryCodMovCompleto, TSubStatusPrazo, TSubStatus, TAdvogado, qryTribunal, qryvaras};
}

void TDM_Agenda::ReabreConsultas()
{
    // The connection is fetched again for each list, between closing and opening, so the lists
    // follow the program's current one.
    for (db::RecordSet* rs : listas()) {
        rs->close();
        rs->setDatabase(core::database());
        rs->open();
    }
}

} // namespace lavrix::agenda
