#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/telaitemmenu.h"
#include "payables/screens/painelfaturamentocpr.h"

#include "core/session.h"
#include "core/routines/processos.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/formpastas.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastaconsultivo.h"
#include "ui_common/telaslancamentopasta.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

QString svp(const char* t) { return QString::fromUtf8(t); }

} // namespace

void AbreConsultaBaixas(db::RecordSet& rs, const ConsultaBaixas& c)
{
    if (rs.isActive()) rs.close();
    rs.setDatabase(core::database());
    rs.setSql(c.sql);
    rs.clearParams();
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
    if (!rs.isEmpty()) rs.first();
}

PainelVinculosBaixa::PainelVinculosBaixa(QTabWidget* abas, QWidget* antes) : QObject(abas), m_abas(abas)
{
    setObjectName(svp("vinculosBaixa"));
    for (db::RecordSet* rs : {&m_debitesPagos, &m_debitesFaturados, &m_fichas}) rs->setReadOnly(true);
    m_fichas.addCalculatedField(svp("Horas"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return HorasFichaBaixa(r.value(svp("Tempo")).toString());
    });
    tabPagDebite = montaAba("tabPagDebite", svp("Pagamento de Debites"), AbaVinculoBaixa::DebitesPagos, grdPagDebite);
    tabFatDebite = montaAba("tabFatDebite", svp("Faturamento de Debites"), AbaVinculoBaixa::DebitesFaturados, grdFatDebite);
    tabFatFT = montaAba("tabFatFT", svp("Faturamento de Ficha Tempo"), AbaVinculoBaixa::FichasFaturadas, grdFatFT);
    for (QWidget* aba : {tabPagDebite, tabFatDebite, tabFatFT}) {
        const QString titulo = aba->property("titulo").toString();
        m_abas->insertTab(antes ? m_abas->indexOf(antes) : m_abas->count(), aba, titulo);
    }
    oculta();
}

QWidget* PainelVinculosBaixa::montaAba(const char* nome, const QString& titulo, AbaVinculoBaixa aba, ui_common::Grid*& grade)
{
    auto* w = new QWidget(m_abas);
    w->setObjectName(svp(nome));
    w->setProperty("titulo", titulo);
    auto* v = new QVBoxLayout(w);
    grade = new ui_common::Grid(w);
    grade->setObjectName(svp("grd") + svp(nome).mid(3));
    v->addWidget(grade);
    QList<ui_common::ColunaGrid> colunas;
    if (aba == AbaVinculoBaixa::FichasFaturadas) {
        colunas = {{svp("Numero"), svp("Número"), 80},         {svp("DescricaoServico"), svp("Tipo de Serviço"), 180},
                   {svp("NomeAdvogado"), svp("Advogado"), 180}, {svp("Pasta"), svp("Pasta"), 110},
                   {svp("Horas"), svp("Horas"), 60},            {svp("ValorT"), svp("Valor"), 90},
                   {svp("Data"), svp("Data"), 85}};
    } else {
        colunas = {{svp("Numero"), svp("Número"), 80},         {svp("DescricaoTipoDebite"), svp("Tipo de Debite"), 180},
                   {svp("NomeAdvogado"), svp("Advogado"), 180}, {svp("Pasta"), svp("Pasta"), 110},
                   {svp("ValorT"), svp("Valor"), 90},           {svp("Data"), svp("Data"), 85}};
        if (aba == AbaVinculoBaixa::DebitesPagos) colunas << ui_common::ColunaGrid{svp("DataPag"), svp("Pagamento"), 85};
    }
    ui_common::bindGrid(grade, &lista(aba), colunas);
    grade->updateColumn(grade->columnByField(svp("ValorT")), [](ui_common::GridColumn& c) {
        c.mask = svp("##,#####0.00");
        c.alignment = svp("D");
    });
    grade->view()->setItemDelegate(new PintorBotoesGrade(grade, {svp("Numero"), svp("Pasta")}, [this, aba](const QString& campo) { botao(aba, campo); }));
    return w;
}

db::RecordSet& PainelVinculosBaixa::lista(AbaVinculoBaixa aba)
{
    switch (aba) {
    case AbaVinculoBaixa::DebitesPagos: return m_debitesPagos;
    case AbaVinculoBaixa::DebitesFaturados: return m_debitesFaturados;
    case AbaVinculoBaixa::FichasFaturadas: break;
    }
    return m_fichas;
}

void PainelVinculosBaixa::mostraAba(QWidget* aba, bool visivel) { m_abas->setTabVisible(m_abas->indexOf(aba), visivel); }

void PainelVinculosBaixa::oculta()
{
    for (QWidget* aba : {tabPagDebite, tabFatDebite, tabFatFT}) mostraAba(aba, false);
}

AbasVinculosBaixa PainelVinculosBaixa::visiveis() const
{
    const auto visivel = [this](QWidget* aba) { return m_abas->isTabVisible(m_abas->indexOf(aba)); };
    return {visivel(tabPagDebite), visivel(tabFatDebite), visivel(tabFatFT)};
}

void PainelVinculosBaixa::atualiza(int bIdent, int identCpr)
{
    db::Database& db = core::database();
    const AbasVinculosBaixa abas =
        DecideAbasVinculosBaixa(TemDebitesDaBaixa(db, bIdent, identCpr), PrimeiroFaturamentoDaCpr(db, identCpr));
    if (abas.debitesPagos) AbreConsultaBaixas(m_debitesPagos, ConsultaDebitesPagosBaixa(bIdent, identCpr));
    if (abas.debitesFaturados) AbreConsultaBaixas(m_debitesFaturados, ConsultaDebitesFaturadosBaixa(identCpr));
    if (abas.fichasFaturadas) AbreConsultaBaixas(m_fichas, ConsultaFichasFaturadasBaixa(identCpr));
    mostraAba(tabPagDebite, abas.debitesPagos);
    mostraAba(tabFatDebite, abas.debitesFaturados);
    mostraAba(tabFatFT, abas.fichasFaturadas);
}

void PainelVinculosBaixa::botao(AbaVinculoBaixa aba, const QString& campo)
{
    if (campo.compare(svp("Pasta"), Qt::CaseInsensitive) == 0) abrePasta(aba);
    else if (aba == AbaVinculoBaixa::FichasFaturadas) abreFicha();
    else abreDebite(aba);
}

void PainelVinculosBaixa::abreDebite(AbaVinculoBaixa aba)
{
    db::RecordSet& rs = lista(aba);
    if (!rs.isActive() || rs.isEmpty() || rs.value(svp("Numero")).isNull()) return;
    const int numero = rs.value(svp("Numero")).toInt();
    // The expense is searched with every status and without dates, so an
    // expense billed in an earlier month is found from both tabs.
    abreTelaDoItem<ui_common::TelaDebitePasta>("N1Debites", "TForm_Debite",
                                               "Por favor, encerre a operação com a tela de Debites e tente novamente.",
                                               [numero](ui_common::TelaDebitePasta& t) { t.ProcuraDebite(numero); });
}

void PainelVinculosBaixa::abreFicha()
{
    if (!m_fichas.isActive() || m_fichas.isEmpty() || m_fichas.value(svp("Numero")).isNull()) return;
    const int numero = m_fichas.value(svp("Numero")).toInt();
    abreTelaDoItem<ui_common::TelaFichaPasta>("FichasTempo1", "TForm_ficha",
                                              "Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente.",
                                              [numero](ui_common::TelaFichaPasta& t) { t.ProcuraFicha(numero); });
}

void PainelVinculosBaixa::abrePasta(AbaVinculoBaixa aba)
{
    db::RecordSet& rs = lista(aba);
    if (!rs.isActive() || rs.isEmpty()) return;
    AbrePastaDoItemCPR(m_abas->window(), rs.value(svp("Pasta")).toString());
}

} // namespace lavrix::payables
