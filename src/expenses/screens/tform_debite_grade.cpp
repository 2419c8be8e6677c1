// The expense screen's grid and search: the calculated fields (captions,
// the client's name, the amounts in the chooser's currency), the columns by
// access and settings, and the search within what the user may see.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "expenses/data/pesquisadebites.h"
#include "expenses/data/registrodebites.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/rules/debite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "platform/text/texthelpers.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QLabel>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {
// Rows asked for at a time by the simplified grid.
constexpr int kPaginaGradeSimplificada = 200;
bool acessoGradeDebite(const char* codigo) { return core::VerificaAcesso(s(codigo), false); }
} // namespace

void TForm_Debite::preparaCamposCalculados()
{
    // Read once and copied into the Tipo_ext field, so a change of this parameter shows after the
    // fields are prepared again. The status table is different: it is read at each calculation, so
    // a reload shows up without preparing anything.
    const bool integracao = core::datamGer().LeParametroLogico(s("DebiteCabIntegracao"));
    m_registro.addCalculatedField(s("Status_ext"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return LegendaStatusDebite(core::datamGer().statusDebite(), r.value(s("Status")).toInt());
    });
    m_registro.addCalculatedField(s("Tipo_ext"), db::ColumnType::Text, [integracao](const db::RecordView& r) -> QVariant {
        return LegendaTipoDebite(texto(r.value(s("Tipo"))), integracao);
    });
    m_registro.addCalculatedField(s("Cliente_Grade"), db::ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        // The panel may not exist yet when a row is calculated, hence the test on dados; the rule
        // then gets an empty name.
        return NomeClienteGradeDebite(texto(r.value(s("Cli_Ext"))), dados ? dados->lblNomeCliente->text() : QString());
    });
    // The four amounts in the chooser's currency (the stored ones without it).
    for (const char* campo : {"ValorT", "Valor_Adv", "ValorUnitario_Adv", "ValorUnitarioCliente"}) {
        // Each amount gets a twin with the suffix _Conv, so ValorT gives ValorT_Conv. The stored
        // field stays untouched for editing and totals, and the grid binds to the twin.
        const QString nome = s(campo);
        m_registro
            .addCalculatedField(nome + s("_Conv"), db::ColumnType::Numeric,
                                [this, nome](const db::RecordView& r) -> QVariant {
                                    // The conversion is handed over as a function, so the rule
                                    // decides whether to convert and needs no connection of its
                                    // own.
                                    const ConversorMoedaDebite converte = [this](const QString& de, const QString& para,
                                                                                 Currency v, const QDate& data) {
                                        db::Database base = m_registro.database();
                                        return core::dbfunctions::ConverteValorMoeda(base, de, para, v, data, Currency(),
                                                                                     Currency());
                                    };
                                    // m_conversao is read through this at calculation time, so a
                                    // new currency needs a refresh of the record and no new
                                    // fields.
                                    return ValorConvertidoDebite(Currency::fromVariant(r.value(nome)),
                                                                 texto(r.value(s("moeda"))), m_conversao, converte)
                                        .toVariant();
                                })
            .setDisplayFormat(s("###,###,##0.00"));
    }
}

void TForm_Debite::preparaGrade()
{
    // Several captions come from m_layout, which must therefore be filled before this runs. The
    // Conv columns exist once preparaCamposCalculados() has added them.
    ui_common::bindGrid(grdDebites, &m_registro,
                        {{s("Numero"), s("Número"), 70},
                         {s("Cliente_Grade"), m_layout.legendaCliente, 160},
                         {s("Data"), s("Data"), 90},
                         {s("TipoDebite_ext"), m_layout.legendaTipo, 120},
                         {s("Status_ext"), s("Status"), 90},
                         {s("moeda"), s("Moeda"), 50},
                         {s("Valor_Adv_Conv"), s("Valor"), 90},
                         {s("ValorT_Conv"), s("Valor cliente"), 90},
                         {s("ValorUnitarioCliente_Conv"), s("Valor unit. cliente"), 90},
                         {s("FatCpr"), s("Status Fatura"), 90},
                         {s("Fatura"), s("Nº Fatura"), 80},
                         {s("Setor_ext"), s("Setor"), 100},
                         {s("Quantidade"), s("Quantidade"), 60},
                         {s("Advogado"), m_layout.legendaAdvogado, 90},
                         {s("Pasta"), s("Pasta"), 100},
                         {s("PRConta"), m_layout.legendaConta, 90},
                         {s("Obs"), s("Descrição"), 240}});
    const auto mostra = [this](const char* campo, bool visivel) {
        // A field without a column is skipped, so the calls below may name columns that the grid
        // lacks.
        const int c = grdDebites->columnByField(s(campo));
        if (c >= 0) grdDebites->setColumnVisible(c, visivel);
    };
    // colunasIntegracaoOcultas hides five columns whatever the other settings say: currency,
    // client unit value, invoice, invoice status and sector. The client total depends on
    // valoresCliente alone.
    mostra("moeda", m_conversao.multiplasMoedas && !m_layout.colunasIntegracaoOcultas);
    mostra("ValorT_Conv", m_layout.valoresCliente);
    mostra("ValorUnitarioCliente_Conv", m_layout.valoresCliente && !m_layout.colunasIntegracaoOcultas);
    mostra("Fatura", !m_layout.colunasIntegracaoOcultas);
    mostra("FatCpr", m_layout.colunaStatusFatura && !m_layout.colunasIntegracaoOcultas);
    mostra("Setor_ext", !m_layout.colunasIntegracaoOcultas);
    // The footer sums the client total (the selected rows when several are).
    const int total = grdDebites->columnByField(s("ValorT_Conv"));
    if (total >= 0) grdDebites->updateColumn(total, [](ui_common::GridColumn& c) { c.footerSum = true; });
    grdDebites->rememberDesign();
}

// "Grid simplificado": the rows as they are shown, without footer, sorting,
// filtering or customisation.
void TForm_Debite::aplicaGradeSimplificada(bool simplificado)
{
    // Called at each search with the current choice, so the same two lines also bring the full
    // grid back when the box is unticked.
    grdDebites->setPlain(simplificado);
    grdDebites->setFooterVisible(!simplificado);
}

void TForm_Debite::defineConversao(const QString& moeda, const QDate& data)
{
    // Currency and date are both stored before the refresh, since it recalculates the converted
    // amounts from them. With the record closed they just wait for the next search.
    m_conversao.moeda = moeda;
    m_conversao.data = data;
    if (m_registro.isActive()) m_registro.refresh();
}

// The search: the panel's criteria within what the user may see, back on
// the remembered expense.
void TForm_Debite::pesquisaDebite()
{
    // The choice is stored as "-1" or "0" at each search, and the grid is switched before the rows
    // are loaded.
    const bool simplificado = pesquisa->chkGridSimplificado->isChecked();
    core::GravaConfigLocal(s("ConsultaSimplificadaGrid"), s("Debite"), simplificado ? s("-1") : s("0"));
    aplicaGradeSimplificada(simplificado);
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    db::Database base = m_registro.database();
    // Gathers what limits this user's search: status and confidentiality access, the sectors and
    // units of the profile, and conditions on clients and folders.
    UsuarioPesquisaDebite u;
    u.instalacao = dm.instalacao();
    u.login = sessao.userCode;
    u.advogado = sessao.lawyerCode;
    u.todosStatus = acessoGradeDebite(core::access::StatusDebiteTodos);
    u.statusRestrito = acessoGradeDebite(core::access::StatusDebiteRestrito);
    u.veConfidenciais = acessoGradeDebite(core::access::DebiteConfidenciais);
    u.usaPastaConfidencial = dm.sistemaLogico(s("usa_pasta_confidencial"));
    u.setoresPerfil = CodigosRestritosPerfil(base, s("setor_custo"), sessao.profileIds);
    u.unidadesPerfil = CodigosRestritosPerfil(base, s("unidade"), sessao.profileIds);
    // This condition and the folder one below are written with the prefix D., so they fit a query
    // in which the expense table has that alias.
    u.condicaoCliente = core::CondicaoPerfilCliente(s("D.Cliente"));
    u.segurancaPastas =
        core::RetornaSegurancaSQL(s("Rirod_Pastas"), s("Codigo_Comp"), s("str"), QString(), s("D.Pasta"));
    u.hoje = QDate::currentDate();
    u.layoutIntegracao = m_integracao;
    FiltroRegistroDebites f = pesquisa->filtro();
    // One payment date without the other stops the search. The record is closed and the count set
    // to zero, so the rows of the previous search don't pass for its result.
    if (DatasPagamentoIncompletas(f)) {
        ui::information(s("Favor informar ambas as datas de pagamento ou nenhuma delas."));
        m_registro.close();
        pesquisa->defineContagem(0);
        return;
    }
    f.salvos = m_salvos;
    // The simplified grid asks for pages of 200 rows; the normal one passes 0.
    AbreRegistroDebites(m_registro, f, u, simplificado ? kPaginaGradeSimplificada : 0);
    // A remembered number of 0 or less means none, and the first row found takes its place, so
    // locate() succeeds at once. Otherwise pages are read until the expense turns up: in a list of
    // 450 rows read 200 at a time, row 430 takes two more fetches. An expense that isn't in the
    // result causes all the pages to be read.
    if (!m_registro.isEmpty()) {
        if (m_numeroLembrado <= 0) m_numeroLembrado = m_registro.value(s("Numero")).toInt();
        // A list read in pages is read on until the remembered expense.
        while (!m_registro.locate(s("Numero"), m_numeroLembrado) && m_registro.canFetchMore()) m_registro.fetchMore();
    }
    if (m_integracao) dadosIntegracao->posicionaConta();
    // Counted after the loop, so the rows fetched on the way to the remembered expense are
    // included.
    pesquisa->defineContagem(m_registro.recordCount());
    // Both notifications come last, when the rows are loaded and the current one is settled;
    // earlier they would work from a position that still changes.
    estadoMudou();
    registroMudou();
}

} // namespace lavrix::expenses
