/*
 * Holds the folder record: how it is loaded, which values a new folder starts with and what
 * happens around its edits and saves. The constructor sets up the columns and links the record's
 * events to the handlers here and in SalvamentoPasta. abre loads whole rows, while abrePesquisa
 * loads a list and reads the full record of the current folder through a second statement. Gravar,
 * GravarNumerada and Apagar only pass on to the classes and routines that do the work. The estado
 * marks are shared with the save, so the event handlers and SalvamentoPasta have to keep them in
 * step.
 */
#include "folders/record/tpastas.h"

#include "core/access/access.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/data/consultaregistropasta.h"
#include "folders/data/dadospasta.h"
#include "folders/record/apagapasta.h"
#include "folders/record/apoioregistropasta.h"
#include "folders/record/camposderivadospasta.h"
#include "folders/record/colunaspasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/gravacaonumeradapasta.h"
#include "folders/record/salvamentopasta.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::folders {

using ::lavrix::text::texto;
using db::RecordSet;

Tpastas::Tpastas(const db::Database& database, int idForm, QObject* parent)
    : RecordSet(parent), m_idForm(idForm), m_derivados(std::make_unique<CamposDerivadosPasta>()),
      m_salvamento(std::make_unique<SalvamentoPasta>(*this))
{
    setDatabase(database);
    setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Codigo_Comp")});
    defineColunasPasta(*this);
    m_derivados->define(*this);
    ligaEventos();
    db::Database db = database;
    // These settings are read once here, so a later change shows only in records created after it.
    m_vinculoTribunais = apoio::parametro("VinculoTribunais");
    m_validaProcessoRepetido = apoio::parametro("ValidaProcessoRepetidoPastas");
    m_usaPortalWeb = dados::usaPortalWeb(db);
}

Tpastas::~Tpastas() = default;

void Tpastas::setTela(TelaPastas* tela) { m_tela = tela; }

// Falls back to m_semTela, whose members keep their defaults, so the rules can ask the screen
// without testing for null.
TelaPastas& Tpastas::tela() const { return m_tela ? *m_tela : m_semTela; }

// ------------------------------------------------------------------------ loading

void Tpastas::abre(const QString& condicao, const db::Params& params, const QString& codigoM, const QString& ordem)
{
    if (isActive()) close();
    // Any code column other than the folder's own key marks the rows as reached through a related
    // table, which the derived fields must know before the rows load.
    m_derivados->setRelacionamento(codigoM != QLatin1String("P.Codigo_Comp"));
    db::Database db = database();
    // Drops the detail statement an earlier abrePesquisa may have left, because here each row is
    // already complete.
    setDetailSql(QString());
    // A blank condition becomes a test for a null key, so it loads no folders instead of the whole
    // table. The condition and order go into the statement as text; values belong in params.
    setSql(dados::sqlPastas(db, codigoM) + QStringLiteral(" WHERE ") +
           (condicao.trimmed().isEmpty() ? QStringLiteral("P.Codigo_Comp IS NULL") : condicao) +
           (ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordem));
    // Parameters of the statement before are removed, so only those of this condition remain.
    clearParams();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) setParam(it.key(), it.value());
    open();
}

void Tpastas::abrePesquisa(const QString& condicao, const db::Params& params, const QString& codigoM)
{
    if (isActive()) close();
    m_derivados->setRelacionamento(codigoM != QLatin1String("P.Codigo_Comp"));
    db::Database db = database();
    // The list statement gets the reduced column set and the other one the whole record; both use
    // the same code column.
    QString lista = dados::sqlPastas(db, codigoM, true);
    QString registro = dados::sqlPastas(db, codigoM);
    if (m_modoExportacao) {
        // The whole record read for the current folder repeats the column
        // after P.*, so the note without quotes is the one kept.
        const QString semAspas = QStringLiteral("REPLACE(P.Anotacao_relatorio, '\"', '') AS Anotacao_relatorio");
        // This edit and the insert below look for exact text in what dados::sqlPastas returns,
        // spaces and commas included. A change of wording there has to be made here too.
        lista.replace(QStringLiteral("P.Anotacao_relatorio, "), semAspas + QStringLiteral(", "));
        const QString de = QStringLiteral(" FROM Rirod_Pastas P ");
        registro.insert(registro.indexOf(de), QStringLiteral(", ") + semAspas);
    }
    setSql(lista + QStringLiteral(" WHERE ") +
           (condicao.trimmed().isEmpty() ? QStringLiteral("P.Codigo_Comp IS NULL") : condicao) +
           QStringLiteral(" ORDER BY P.Codigo_Comp"));
    // Not filled from params: the record set supplies this key for the folder it is positioned on.
    setDetailSql(registro + QStringLiteral(" WHERE P.Codigo_Comp = :key_codigo_comp"));
    clearParams();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) setParam(it.key(), it.value());
    open();
}

void Tpastas::abrePasta(const QString& codigo)
{
    // The code is bound as a parameter, so quotes in it cannot break the statement.
    abre(QStringLiteral("P.Codigo_Comp = :codigo_pasta"), {{QStringLiteral("codigo_pasta"), codigo}});
}

// ------------------------------------------------------------------------ events

void Tpastas::ligaEventos()
{
    onNewRecord = [this](RecordSet&) { novaPasta(); };
    afterInsert = [this](RecordSet&) { estado.pastaNova = true; };
    beforeEdit = [this](RecordSet&) { antesEditar(); };
    afterEdit = [this](RecordSet&) {
        apoio::audita(QStringLiteral("TPastas"), QStringLiteral("Alterar"), texto(value(QStringLiteral("Codigo_Comp"))),
                      texto(value(QStringLiteral("Cliente"))));
        estado.pastaNova = false;
    };
    // Audited before the cancel, while the record still shows the folder being left.
    beforeCancel = [this](RecordSet&) {
        apoio::audita(QStringLiteral("TPastas"), QStringLiteral("Alt.Cance"), texto(value(QStringLiteral("Codigo_Comp"))),
                      texto(value(QStringLiteral("Cliente"))));
    };
    afterCancel = [this](RecordSet&) { estado.pastaNova = false; };
    afterOpen = [this](RecordSet&) {
        // Descriptions remembered for the rows before would not fit the newly loaded ones.
        m_derivados->esqueceDescricoes();
        core::LimpaRegistraSemEditar();
    };
    beforePost = [this](RecordSet&) { m_salvamento->antesGravar(); };
    afterWrite = [this](RecordSet&) { m_salvamento->aposEscrever(); };
    afterPost = [this](RecordSet&) { m_salvamento->aposGravar(); };
}

void Tpastas::novaPasta()
{
    // The date is stored with time 00:00.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    setValue(QStringLiteral("DataPrazo"), hoje);
    setValue(QStringLiteral("Litis"), false);
    // Without a unit in the session the field stays unset, and antesEditar then lets users of all
    // units edit the folder.
    if (!core::session().unit.isEmpty()) setValue(QStringLiteral("Unidade"), core::session().unit);
    setValue(QStringLiteral("StatusPrc"), QStringLiteral("Ativo"));
    setValue(QStringLiteral("ValorInestimavel"), false);
    setValue(QStringLiteral("TipoValorObj"), 1);
    setValue(QStringLiteral("Status"), QStringLiteral("Ativa"));
    setValue(QStringLiteral("Cad_Por"), core::session().userCode);
    // Installations with this difference start a folder without a registration date.
    if (!apoio::diferenca(DiferencaPasta::PastaNovaSemDataCadastro)) setValue(QStringLiteral("Dt_Cad"), hoje);
    for (const char* n : {"Dtv_ChecaP_1", "Dtv_ChecaP_2", "Dtv_ChecaP_3"}) setValue(QString::fromLatin1(n), 0);
    setValue(QStringLiteral("Moeda"), QStringLiteral("R$"));
    setValue(QStringLiteral("IDForm"), m_idForm);
}

void Tpastas::antesEditar()
{
    if (tela().distribuicaoEmEdicao())
        ui::warning(QStringLiteral("O registro de distribuição está em modo de edição, favor salvar ou cancelar antes."));
    const QString unidade = texto(value(QStringLiteral("Unidade"))).trimmed();
    // A unit of blanks counts as none because of the trim. For a filled unit, a user who does not
    // belong to it is refused before the record enters edit.
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) apoio::recusa();
}

// ------------------------------------------------------------------------ commands

bool Tpastas::Gravar() { return m_salvamento->grava(); }

// The helper lives for this one call, so nothing of a numbering run is carried into the next save.
bool Tpastas::GravarNumerada() { return GravacaoNumeradaPasta(*this, *m_salvamento).executa(); }

bool Tpastas::Apagar() { return ApagaPasta(*this); }

// ------------------------------------------------------------------------ helpers

QString ClientesContaIdent(const QString& conta)
{
    // One client comes back bare, as C1, and several come back quoted, as 'C1', 'C2'. No client
    // gives an empty text, which callers have to handle before using it in a condition.
    const QStringList clientes = dados::clientesAtivosContaIdent(core::database(), conta);
    if (clientes.size() == 1) return clientes.first();
    QStringList cotados;
    for (const QString& c : std::as_const(clientes)) cotados << QLatin1Char('\'') + c + QLatin1Char('\'');
    return cotados.join(QStringLiteral(", "));
}

GanchosPasta& ganchosPasta()
{
    // Created at the first call and kept for the whole run, so steps installed at start are seen
    // by every folder record.
    static GanchosPasta g;
    return g;
}

} // namespace lavrix::folders
