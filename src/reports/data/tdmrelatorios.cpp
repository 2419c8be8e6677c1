/*
 * Keeps what the report screens share for a run: a second database connection, the field
 * catalogues and the look-up lists. Inicia opens the connection, builds one catalogue per view
 * from the session's captions and then has LeListas fill the lists over the program's own
 * connection. AbreConjunto runs a print statement on the second connection with those catalogues,
 * calling Inicia first if the module is closed. Encerra drops the lists and the connection but
 * leaves the catalogues, which the next Inicia rebuilds.
 */
#include "reports/data/tdmrelatorios.h"

#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

namespace lavrix::reports {

namespace {

// The lists LeListas loads into m_listas; a kind not named here comes back empty from lista().
const ListaRelatorio kListas[] = {
    ListaRelatorio::TipoProcesso, ListaRelatorio::FaseProcesso, ListaRelatorio::Demanda,   ListaRelatorio::Rito,
    ListaRelatorio::GrupoCliente, ListaRelatorio::Esfera,       ListaRelatorio::Decisao,   ListaRelatorio::GrupoTrabalho,
    ListaRelatorio::Tribunal,     ListaRelatorio::Instancia,    ListaRelatorio::Vara,      ListaRelatorio::ProbPerda,
    ListaRelatorio::Objetos};

} // namespace

AjustesLegendas TdmRelatorios::ajustesDaSessao(db::Database& principal)
{
    AjustesLegendas a;
    core::TDatam_Ger& dm = core::datamGer();
    a.instalacao = dm.instalacao();
    // Runs before legendas() is read, so the captions copied are those in force after this call.
    core::Labels();
    a.legendas = core::legendas();
    // Only the first row by Id counts; without a row the three names keep their defaults.
    db::Query q = principal.select(
        QStringLiteral("SELECT CampoConfig1Nome, CampoConfig2Nome, CampoConfig3Nome FROM Rirod_Default_ ORDER BY Id"));
    if (q.next())
        for (int i = 0; i < 3; ++i) a.camposConfig[i] = q.text(QStringLiteral("CampoConfig%1Nome").arg(i + 1));
    return a;
}

void TdmRelatorios::Inicia()
{
    db::Database& principal = core::database();
    // A connection still open is reused, so a repeated Inicia only refreshes catalogues and lists.
    if (!m_conexao.isValid() || !m_conexao.isOpen()) m_conexao = principal.openAnother();
    const AjustesLegendas ajustes = ajustesDaSessao(principal);
    for (VisaoRelatorio v : visoesRelatorio()) m_catalogos[v] = montaCatalogo(v, ajustes);
    LeListas();
    // Set last: if a step above throws on a first opening, the module still counts as closed and
    // the next AbreConjunto starts Inicia again.
    m_aberto = true;
}

void TdmRelatorios::LeListas()
{
    db::Database& principal = core::database();
    // The lists the main data module keeps open already are taken from it.
    core::TDatam_Ger& dm = core::datamGer();
    const db::RecordSet* advogados = dm.lookup(QStringLiteral("TAdvogado"));
    // Without an open lawyer data set in the main module, the list is queried instead.
    if (advogados && advogados->isActive()) {
        m_advogados.clear();
        for (int i = 0; i < advogados->recordCount(); ++i)
            m_advogados << AdvogadoLista{advogados->valueAt(i, QStringLiteral("Codigo")).toString(),
                                         advogados->valueAt(i, QStringLiteral("Nome")).toString(),
                                         advogados->valueAt(i, QStringLiteral("Razao")).toString(),
                                         advogados->valueAt(i, QStringLiteral("Setor")).toString(),
                                         Currency::fromVariant(advogados->valueAt(i, QStringLiteral("Hora"))),
                                         advogados->valueAt(i, QStringLiteral("Status")).toString()};
    } else {
        m_advogados = LeAdvogados(principal);
    }
    m_codMov = LeCodigosMovimentacao(principal);
    m_comarcas = LeComarcas(principal);
    m_listas.clear();
    for (ListaRelatorio l : kListas) m_listas.insert(int(l), LeLista(principal, l));
}

void TdmRelatorios::Encerra()
{
    m_advogados.clear();
    m_codMov.clear();
    m_comarcas.clear();
    m_listas.clear();
    if (m_conexao.isValid()) m_conexao.close();
    m_conexao = db::Database();
    m_aberto = false;
}

const QList<ItemLista>& TdmRelatorios::lista(ListaRelatorio l) const
{
    // Static because the function returns a reference, which must outlive the call when the kind
    // was not loaded.
    static const QList<ItemLista> vazia;
    const auto it = m_listas.constFind(int(l));
    return it == m_listas.cend() ? vazia : *it;
}

QList<ContaClienteLista> TdmRelatorios::qryContaCliente(const QString& cli) { return LeContasCliente(core::database(), cli); }
QList<LitisLista> TdmRelatorios::qryLitis(const QString& cli) { return LeLitisClientes(core::database(), cli); }
QList<AssinanteLista> TdmRelatorios::qryAssinante(const QString& codigo) { return LeAssinantes(core::database(), codigo); }

ConjuntoRelatorio TdmRelatorios::AbreConjunto(ConjuntoGeral conjunto, const QString& sql, const db::Params& params,
                                              const QDate& dataCorrecao)
{
    if (!m_aberto) Inicia();
    return LeConjunto(m_conexao, conjunto, sql, params, m_catalogos, dataCorrecao);
}

TdmRelatorios& dmRelatorios()
{
    static TdmRelatorios instancia;
    return instancia;
}

} // namespace lavrix::reports
