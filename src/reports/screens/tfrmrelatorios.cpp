/*
 * Collects report criteria from a tabbed dialog and passes them to the printing service. The
 * constructor chooses the installation's profile, builds the pages and fills the field lists; the
 * first show adjusts the pages to the view mode. Printing validates the input, then takes a
 * snapshot of the controls with criterios(). Saved filters come back through Busca, which, like
 * the reset, ends by applying the user's restrictions again. Section numbers 0 to 5 tie together
 * the direct-filter panels, their field lists, the sort columns and the criteria sections, so
 * these must stay in the same order.
 */
#include "reports/screens/tfrmrelatorios.h"

#include "core/access/access.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "folders/tabs/lookupstrabalhistas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "reports/data/listasgerador.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/screens/montadorfiltros.h"
#include "reports/screens/painelfiltrodireto.h"
#include "reports/screens/painelordenacao.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// ValidaValores checks these fields before printing, and the reset puts "0" back into them. A new
// value field that should follow both rules belongs in this list.
const char* const kValoresGerador[] = {"edtProcCausaIni",      "edtProcCausaFim",      "edtProcProvavelIni", "edtProcProvavelFim",
                                       "edtProcArbitrarioIni", "edtProcArbitrarioFim", "edtProcFinalIni",    "edtProcFinalFim"};
// Indexed by section number: entry 2 names the page of m_diretos[2] and appears in the message
// about that panel's filter.
const char* const kPaginasGerador[] = {"Pastas/Processos", "Movimentações", "Objetos", "Distribuições", "Litis Consórcio", "Não-clientes"};
// The first six views follow the section numbers. Desdobramentos comes after them and has no page
// title of its own, so inserting a view earlier would shift the sections.
const VisaoRelatorio kVisoesGerador[] = {VisaoRelatorio::Pastas,         VisaoRelatorio::Movimentacoes, VisaoRelatorio::Objetos,
                                         VisaoRelatorio::Distribuicoes,  VisaoRelatorio::Litisconsortes, VisaoRelatorio::NaoClientes,
                                         VisaoRelatorio::Desdobramentos};

// The Brazilian reading goes first, so a text that both parsers accept gets its Brazilian value.
// The result is empty when neither accepts it.
std::optional<Currency> valorGerador(const QString& texto)
{
    if (auto v = Currency::parseBr(texto.trimmed())) return v;
    return Currency::parse(texto.trimmed());
}

} // namespace

TfrmRelatorios::TfrmRelatorios(QWidget* parent) : TfrmRelatorios(parent, false) {}

TfrmRelatorios::TfrmRelatorios(QWidget* parent, bool variante) : QDialog(parent), m_variante(variante)
{
    setObjectName(variante ? QStringLiteral("frmRelatoriosMerrow") : QStringLiteral("frmRelatorios"));
    setWindowTitle(variante ? QStringLiteral("Gerador de Relatórios - Merrow") : QStringLiteral("Gerador de Relatórios"));
    // Both settings live as dynamic properties so they can be changed from outside after
    // construction. usaView is read at the first show and again when the criteria are collected.
    setProperty("tipoRelatorio", 0);
    setProperty("usaView", true);
    // The profile has to be complete before FormCreate, which decides pages, captions and panels
    // from it.
    m_perfil = perfilGerador(core::datamGer().instalacao());
    // The variant's status list is its own, whatever the profile.
    if (variante) m_perfil.status = statusVarianteGerador();
    FormCreate();
}

// Covers a dialog that is destroyed without passing through done(). After a normal close Encerra
// runs a second time, so it has to accept repeated calls.
TfrmRelatorios::~TfrmRelatorios() { dmRelatorios().Encerra(); }

void TfrmRelatorios::done(int resultado)
{
    QDialog::done(resultado);
    dmRelatorios().Encerra();
}

// The order matters: monta creates the widgets that the later steps look up by name, and the
// report data module is started before populaCampos reads its catalogues. Seguranca comes last, so
// its locks are applied after the screen rules.
void TfrmRelatorios::FormCreate()
{
    m_formatos = LeFormatosPasta(core::database());
    dmRelatorios().Inicia();
    monta();
    pgcMain->setCurrentIndex(0);
    pgcRelatorios->setCurrentIndex(0);
    m_usaNovaDistribuicao = core::datamGer().sistemaLogico(QStringLiteral("usa_nova_distribuicao"));
    chbProcessoAtual->setVisible(m_usaNovaDistribuicao);
    chbExibeAtual->setVisible(m_usaNovaDistribuicao);
    // One profile flag governs this panel, the non-clients page and the non-clients part of the
    // ordering page, so the three appear or disappear together.
    pnlMerrow->setVisible(m_perfil.painelGrupoTrabalho);
    pgcMain->setTabVisible(pgcMain->indexOf(pagNaoClientes), m_perfil.painelGrupoTrabalho);
    m_ordenacao->mostraNaoClientes(m_perfil.painelGrupoTrabalho);
    populaCampos();
    if (m_perfil.legendasTributos) {
        findChild<QLabel*>(QStringLiteral("Label11"))->setText(QStringLiteral("CAF/CPT/OS"));
        findChild<QLabel*>(QStringLiteral("Label88"))->setText(QStringLiteral("Situação do Processo"));
        pgcRelatorios->setTabText(pgcRelatorios->indexOf(tabObjetos), QStringLiteral("Tributos"));
        findChild<QLabel*>(QStringLiteral("Label31"))->setText(QStringLiteral("Tributo"));
        marcaRadio(rdgMovimentacoes, 1);
    }
    AjustaLabels();
    ui_common::AplicaRegrasTela(this);
    Seguranca();
}

// Builds the outer tabs with section 0 inside the first page, sections 1 to 4 as pages of their
// own and section 5 after the ordering page. The widgets' object names are used by later lookups,
// so renaming one breaks its findChild.
void TfrmRelatorios::monta()
{
    auto* v = new QVBoxLayout(this);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->setTabPosition(QTabWidget::South);
    auto* pastas = new QWidget;
    auto* pv = new QVBoxLayout(pastas);
    pv->addWidget(new QLabel(QStringLiteral("Exibir Pastas/Processos que possuam os filtros abaixo:"), pastas));
    pgcRelatorios = new QTabWidget(pastas);
    pgcRelatorios->setObjectName(QStringLiteral("pgcRelatorios"));
    pv->addWidget(pgcRelatorios);
    pgcRelatorios->addTab(montaPastas(), QStringLiteral("Pastas/Processos"));
    pgcRelatorios->addTab(montaComplementos(), QStringLiteral("Complementos"));
    tabMovimentacoes = montaMovimentacoes();
    pgcRelatorios->addTab(tabMovimentacoes, QStringLiteral("Movimentações"));
    pgcRelatorios->addTab(montaProcessos(), QStringLiteral("Processos"));
    tabObjetos = montaObjetos();
    pgcRelatorios->addTab(tabObjetos, QStringLiteral("Objetos"));
    tabFiltrosDiretos = paginaFiltroDireto(0);
    pgcRelatorios->addTab(tabFiltrosDiretos, QStringLiteral("Filtros diretos"));
    pgcRelatorios->addTab(montaRelacionamento(), QStringLiteral("Relacionamento"));
    pgcRelatorios->addTab(montaFormato(), QStringLiteral("Formato"));
    tabTrabalhista = montaTrabalhista();
    pgcRelatorios->addTab(tabTrabalhista, QStringLiteral("Trabalhista"));
    pgcMain->addTab(pastas, QStringLiteral("Pastas/Processos"));
    // Sections 0 and 5 are placed separately, which is why the loop runs from 1 to 4.
    for (int s = 1; s <= 4; ++s) {
        auto* abas = new QTabWidget;
        abas->addTab(paginaFiltroDireto(s), QStringLiteral("Filtros diretos"));
        pgcMain->addTab(abas, QString::fromUtf8(kPaginasGerador[s]));
    }
    m_ordenacao = new PainelOrdenacao;
    pgcMain->addTab(m_ordenacao, QStringLiteral("Ordenação"));
    auto* naoCli = new QTabWidget;
    naoCli->addTab(paginaFiltroDireto(5), QStringLiteral("Filtros diretos"));
    pagNaoClientes = naoCli;
    pgcMain->addTab(naoCli, QStringLiteral("Não-clientes"));
    v->addWidget(pgcMain, 1);
    v->addWidget(montaImpressao());
    // The page starts hidden; FormShow shows it when view mode and the system parameter both allow
    // it.
    pgcRelatorios->setTabVisible(pgcRelatorios->indexOf(tabTrabalhista), false);
    resize(900, 640);
}

QWidget* TfrmRelatorios::montaImpressao()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("pnlImpressao"));
    auto* h = new QHBoxLayout(p);
    auto* l = new QLabel(QStringLiteral("Título do relatório:"), p);
    l->setObjectName(QStringLiteral("Label25"));
    h->addWidget(l);
    auto* titulo = new QLineEdit(p);
    titulo->setObjectName(QStringLiteral("edtTitulo"));
    h->addWidget(titulo, 1);
    lblPesquisa = new QLabel(p);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    h->addWidget(lblPesquisa);
    // Creates, names and connects one footer button. The action goes through ui::conecta like the
    // other handlers, and buttons appear from left to right in call order.
    const auto botao = [&](const char* nome, const char* texto, auto acao) {
        auto* b = new QPushButton(QString::fromUtf8(texto), p);
        b->setObjectName(QString::fromLatin1(nome));
        ui::conecta(b, &QPushButton::clicked, this, acao);
        h->addWidget(b);
    };
    botao("Button1", "Imprimir", [this] { Button1Click(); });
    botao("Button11", "Salvar filtro", [this] { ui_common::abreSalvarFiltro(this, *this); });
    botao("Button12", "Limpar filtro", [this] { Button12Click(); });
    // The last argument selects the mode of the shared filter list: false applies a filter, true
    // removes one.
    botao("Button13", "Selecionar filtro", [this] { ui_common::abreListaFiltros(this, *this, false); });
    botao("Button14", "Remover filtro", [this] { ui_common::abreListaFiltros(this, *this, true); });
    return p;
}

// The same field list goes to a section's filter panel and to its part of the ordering page, so
// field positions agree between the two. The lists are filled for every view first, then handed
// out to the sections that have a panel.
void TfrmRelatorios::populaCampos()
{
    const TdmRelatorios& dm = dmRelatorios();
    for (std::size_t i = 0; i < m_filtros.size(); ++i) m_filtros[i] = PopulaCampos(dm.catalogo(kVisoesGerador[i]));
    for (std::size_t s = 0; s < m_diretos.size(); ++s) {
        m_diretos[s]->defineCampos(m_filtros[s]);
        m_ordenacao->defineCampos(SecaoOrdenacao(s), m_filtros[s]);
    }
}

// The captions come from the session-wide legends, so the labels must already exist when this
// runs.
void TfrmRelatorios::AjustaLabels()
{
    const core::LegendasValor& l = core::legendas();
    findChild<QLabel*>(QStringLiteral("lblProcProvavel"))->setText(l.valorProvavel + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcArbitrario"))->setText(l.valorArbitrado + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcFinal"))->setText(l.valorFinal + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcPossibPerda"))->setText(l.possibPerdaCurta);
}

void TfrmRelatorios::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown, but this setup runs once. The flag is set
    // before FormShow, so a failed setup is not repeated at the next show.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

// View mode hides the identification, office and title fields and may offer the labour page.
// Outside view mode the direct filters of section 0 and the labour page are hidden instead.
void TfrmRelatorios::FormShow()
{
    if (usaView()) {
        for (const char* n : {"Label11", "edtIdentificacao", "Label8", "dblEscritorio", "btnEscritorio", "Label25", "edtTitulo"})
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(n))) w->hide();
        const bool trabalhista = core::datamGer().LeParametroLogico(QStringLiteral("AbaTrabalhistaPastas"));
        pgcRelatorios->setTabVisible(pgcRelatorios->indexOf(tabTrabalhista), trabalhista);
        if (trabalhista) CarregarAbaTrabalhista();
    } else {
        pgcRelatorios->setTabVisible(pgcRelatorios->indexOf(tabFiltrosDiretos), false);
        pgcRelatorios->setTabVisible(pgcRelatorios->indexOf(tabTrabalhista), false);
    }
    ui_common::ConfiguraComponentes(this);
}

void TfrmRelatorios::CarregarAbaTrabalhista()
{
    // m_colunasTrabalhistas maps widget names to columns, and the helper wants the reverse, so the
    // map is turned round. criterios() walks the same map when it reads the choices.
    QMap<QString, QComboBox*> combos;
    for (auto it = m_colunasTrabalhistas.cbegin(); it != m_colunasTrabalhistas.cend(); ++it)
        combos.insert(it.value(), combo(it.key()));
    folders::ConfigurarAbaTrabalhistaConsulta(core::database(), combos);
}

void TfrmRelatorios::reabreContasCliente()
{
    dblContaCliente->clear();
    const QString cliente = edit(QStringLiteral("edtCliente"))->text().trimmed();
    if (!cliente.isEmpty())
        for (const ContaClienteLista& c : dmRelatorios().qryContaCliente(cliente))
            dblContaCliente->addItem(c.codigo + QStringLiteral(" - ") + c.descricao, c.codigo);
    // Qt makes the first item added to an empty combo current; resetting the index keeps an
    // account from being chosen without the user.
    dblContaCliente->setCurrentIndex(-1);
}

// Including related folders also requires the attached ones, so that box is checked and locked.
// Unchecking unlocks it but leaves it checked.
void TfrmRelatorios::chbRelacionamentoClick(bool marcado)
{
    if (m_variante || !cbUsaApenso) return;
    if (marcado) cbUsaApenso->setChecked(true);
    cbUsaApenso->setEnabled(!marcado);
}

void TfrmRelatorios::SpeedButton3Click()
{
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_tipop"), QStringLiteral("codigo"), QStringLiteral("descricao"), {},
                                     m_codigosTipoP))
        return;
    // Keeps the first 5001 codes in list order: a choice of 6000 loses its last 999.
    if (m_codigosTipoP.size() > 5001) m_codigosTipoP = m_codigosTipoP.mid(0, 5001);
    m_multiTipoP = true;
    if (!m_perfil.painelVariosTipos || !pnl_variossetores) return;
    // On profiles with this panel, its visibility shows whether several types are in effect.
    // Confirming with nothing checked hides it and turns the multiple choice off.
    pnl_variossetores->setVisible(!m_codigosTipoP.isEmpty());
    if (m_codigosTipoP.isEmpty()) m_multiTipoP = false;
}

// Clears the single type and the list of types together, since both restrict the same thing. The
// reset calls it too, because the list is not held in a widget.
void TfrmRelatorios::btnTipoProcessoClick()
{
    limpaLookup(dblTipoProcesso);
    m_codigosTipoP.clear();
    m_multiTipoP = false;
    if (pnl_variossetores) pnl_variossetores->hide();
}

void TfrmRelatorios::SpeedButton27Click()
{
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_tribunais"), QStringLiteral("codigo"), QStringLiteral("descricao"), {},
                                     m_codigosTribunal))
        return;
    // The court list has the same limit of 5001 codes as the process types.
    if (m_codigosTribunal.size() > 5001) m_codigosTribunal = m_codigosTribunal.mid(0, 5001);
    m_multiTribunal = true;
}

// With no format chosen an empty code is passed, which the helper receives in place of a format
// key.
void TfrmRelatorios::AjustaPesqFormato() { aplicaPesqFormato(this, m_formatos, dblPesqFormato->currentIndex() < 0 ? QString() : dblPesqFormato->currentData().toString()); }

bool TfrmRelatorios::ValidaValores()
{
    for (const char* n : kValoresGerador)
        if (!valorGerador(edit(QString::fromLatin1(n))->text())) return false;
    return true;
}

// Checks run from the value fields to the dates and then the direct filters, and the first failure
// stops the print with its message. criterios() relies on this, because it turns an unreadable
// value into zero without complaint.
void TfrmRelatorios::Button1Click()
{
    if (!ValidaValores()) {
        ui::information(QStringLiteral("Foram informados valores financeiros inválidos."));
        return;
    }
    // A start date without an end date is refused; an end date alone passes. The user is taken to
    // the page holding the dates.
    if (!textoData(edit(QStringLiteral("edtDataMov1"))).isEmpty() && textoData(edit(QStringLiteral("edtDataMov2"))).isEmpty()) {
        ui::information(QStringLiteral("Favor informar as datas de movimentações corretamente."));
        mostraPagina(tabMovimentacoes);
        return;
    }
    for (std::size_t s = 0; s < m_diretos.size(); ++s)
        if (!m_diretos[s]->construtor().balanceada()) {
            ui::information(QStringLiteral("Ocorreu um erro ao executar o filtro direto de ") + QString::fromUtf8(kPaginasGerador[s]) +
                            QStringLiteral(". \nFavor validar o filtro"));
            return;
        }
    // Types other than 0, 1 and 2 end here without a message, before the printing service is
    // requested.
    const int tipo = tipoRelatorio();
    if (tipo < 0 || tipo > 2) return;
    core::requireService<reports::ImpressaoGerador>().imprime(this, criterios());
}

// The page must belong to pgcRelatorios, which sits on the first outer tab, so that tab is brought
// forward first.
void TfrmRelatorios::mostraPagina(QWidget* pagina)
{
    pgcMain->setCurrentIndex(0);
    pgcRelatorios->setCurrentIndex(pgcRelatorios->indexOf(pagina));
}

// Clears by widget kind first and then writes the defaults that differ from empty, so the order
// cannot be reversed. A new field with a default of its own needs a line after the sweeps.
void TfrmRelatorios::Button12Click()
{
    for (PainelFiltroDireto* p : m_diretos) p->limpa();
    btnTipoProcessoClick();
    // Masked fields are passed over, and so are unnamed ones, such as the inner editors that Qt
    // creates for some widgets.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->inputMask().isEmpty() && !e->objectName().isEmpty()) e->clear();
    for (QComboBox* c : findChildren<QComboBox*>()) c->setCurrentIndex(-1);
    // Every marked radio group goes to its first option here; the two groups with another default
    // are set again below.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->property("tipoFiltro").toString() == QLatin1String("TRadioGroup")) marcaRadio(g, 0);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    for (QListWidget* l : findChildren<QListWidget*>()) l->clear();
    // The sweep above leaves masked fields alone, so these three are cleared by name whether or
    // not they carry a mask.
    for (const char* n : {"edtDataIni", "edtDataFim", "edtDataCorrecao"}) edit(QString::fromLatin1(n))->clear();
    combo(QStringLiteral("cbxStatus"))->setCurrentIndex(m_variante ? kStatusTodosVariante : -1);
    combo(QStringLiteral("cbxProcStatus"))->setCurrentIndex(4);
    marcaRadio(rdgMovDatas, 1);
    marcaRadio(rdgFiltroRelacionamento, 2);
    edit(QStringLiteral("edtQtdMovimentacao"))->setText(QStringLiteral("0"));
    // The sweep emptied these fields, so the neutral value is written back for the next
    // validation.
    for (const char* n : kValoresGerador) edit(QString::fromLatin1(n))->setText(QStringLiteral("0"));
    lblPesquisa->clear();
    // The sweep also emptied the unit and client controls, so the restrictions are applied once
    // more.
    Seguranca();
}

// An empty name leaves the label as it was. The restrictions follow the restore because a saved
// filter may have put another unit into the combo.
void TfrmRelatorios::Busca(int numero)
{
    const QString nome = ui_common::RestauraFiltroRelatorio(*this, numero);
    if (!nome.isEmpty()) lblPesquisa->setText(QStringLiteral("Filtro utilizado: ") + nome);
    Seguranca();
}

void TfrmRelatorios::Seguranca()
{
    const core::Session& s = core::session();
    // With this parameter on, a user without access to all units gets the combo and its button
    // locked. The user's own unit is preselected even where the choice stays open; an empty unit
    // leaves the current choice.
    if (core::datamGer().sistemaLogico(QStringLiteral("RestringeUsuarioUnidade"))) {
        dblUnidade->setEnabled(s.allUnits);
        btnUnidade->setEnabled(s.allUnits);
        if (!s.unit.isEmpty()) dblUnidade->setCurrentIndex(dblUnidade->findData(s.unit));
    }
    core::travaCliente(edit(QStringLiteral("edtCliente")));
    core::travaCliente(btnCliente);
}

// Prints one folder's summary without the user pressing the button. The properties and the folder
// are set first because Button1Click reads them, and the usual validation still applies.
void TfrmRelatorios::resumoPasta(const QString& pasta)
{
    setWindowTitle(QStringLiteral("Resumo da Pasta"));
    edit(QStringLiteral("edtTitulo"))->clear();
    setProperty("tipoRelatorio", 2);
    setProperty("usaView", true);
    edit(QStringLiteral("edtPasta"))->setText(pasta);
    ui::executa(this, [this] { Button1Click(); });
}

QStringList TfrmRelatorios::listasTexto() const { return m_ordenacao->listasVisiveis(); }

QList<ui_common::ListaColunasFiltro> TfrmRelatorios::listasColunas() const
{
    QList<ui_common::ListaColunasFiltro> r;
    for (const auto& [nome, visao] : m_ordenacao->listasColunas()) r << ui_common::ListaColunasFiltro{nome, nomeVisao(visao)};
    return r;
}

// Each list carries the name of its panel, which restauraFiltrosDiretos later uses to find where
// the lines belong.
QList<ui_common::ListaFiltroDireto> TfrmRelatorios::filtrosDiretos() const
{
    QList<ui_common::ListaFiltroDireto> r;
    for (std::size_t s = 0; s < m_diretos.size(); ++s)
        r << ui_common::ListaFiltroDireto{m_diretos[s]->nomeLista(), nomeVisao(kVisoesGerador[s]), m_diretos[s]->construtor().linhas()};
    return r;
}

// Lists are matched by name and not by position. A name with no panel is ignored, and a panel with
// no saved list keeps its present lines.
void TfrmRelatorios::restauraFiltrosDiretos(const QList<ui_common::ListaFiltroDireto>& listas)
{
    for (const ui_common::ListaFiltroDireto& l : listas)
        for (PainelFiltroDireto* p : m_diretos)
            if (p->nomeLista() == l.nome) p->restaura(l.linhas);
}

QLineEdit* TfrmRelatorios::edit(const QString& nome) const { return findChild<QLineEdit*>(nome); }
QComboBox* TfrmRelatorios::combo(const QString& nome) const { return findChild<QComboBox*>(nome); }

// Returns the stored key, not the visible text. A missing combo and one without a selection both
// give an empty string.
QString TfrmRelatorios::chave(const QString& nome) const
{
    const QComboBox* c = combo(nome);
    return c && c->currentIndex() >= 0 ? c->currentData().toString() : QString();
}

int TfrmRelatorios::tipoRelatorio() const { return property("tipoRelatorio").toInt(); }
bool TfrmRelatorios::usaView() const { return property("usaView").toBool(); }

// Copies the screen into a plain structure, so the printing service need not read widgets. The
// short helpers look controls up by object name and expect them to exist, except k, which accepts
// a missing combo.
CriteriosRelatorio TfrmRelatorios::criterios() const
{
    CriteriosRelatorio c;
    const auto t = [this](const char* n) { return edit(QString::fromLatin1(n))->text().trimmed(); };
    const auto k = [this](const char* n) { return chave(QString::fromLatin1(n)); };
    const auto d = [this](const char* n) { return textoData(edit(QString::fromLatin1(n))); };
    const auto v = [this](const char* n) { return valorGerador(edit(QString::fromLatin1(n))->text()).value_or(Currency()); };
    // The variant is fixed to type 0 in view mode, whatever the properties say.
    c.tipoRelatorio = m_variante ? 0 : tipoRelatorio();
    c.usaView = m_variante || usaView();
    c.variante = m_variante;
    c.checaLitis = chbChecaLitis && chbChecaLitis->isChecked();
    c.usaNovaDistribuicao = m_usaNovaDistribuicao;
    c.titulo = t("edtTitulo");
    c.cliente = t("edtCliente");
    c.identificacao = t("edtIdentificacao");
    c.setor = t("edtSetor");
    c.status = combo(QStringLiteral("cbxStatus"))->currentIndex();
    c.statusTexto = c.status < 0 ? QString() : combo(QStringLiteral("cbxStatus"))->currentText();
    c.pasta = t("edtPasta");
    c.descricao = t("edtDescricao");
    c.outraParte = t("edtOutraParte");
    c.advOutraParte = t("edtAdvOutraParte");
    c.responsavel = k("dblResponsavel");
    // The radio helpers can report no marked option as a negative number; the clamp turns that
    // into option 0, here and in the other groups.
    c.usarData = std::max(0, radioMarcado(rdgData));
    c.dataIni = d("edtDataIni");
    c.dataFim = d("edtDataFim");
    c.advAssinante = k("dblAdvAssinante");
    c.advSocio = k("dblAdvSocio");
    c.escritorio = k("dblEscritorio");
    c.unidade = k("dblUnidade");
    c.contaCliente = k("dblContaCliente");
    c.relacionamento = chbRelacionamento->isChecked();
    // Where the box was not built, attached folders count as included, whereas the missing box for
    // chbChecaLitis above counts as unchecked.
    c.usaApenso = !cbUsaApenso || cbUsaApenso->isChecked();
    c.dataCorrecao = d("edtDataCorrecao");
    c.contrato = t("edtContrato");
    c.tipoProcesso = k("dblTipoProcesso");
    c.multiTipoP = m_multiTipoP;
    c.codigosTipoP = m_codigosTipoP;
    c.faseProcesso = k("dblFaseProcesso");
    c.rito = k("dblRito");
    c.demanda = k("dblDemanda");
    c.esfera = k("dblEsfera");
    c.grupoEconomico = k("dblGrupoEconomico");
    c.grupoTrabalho = m_perfil.painelGrupoTrabalho ? t("edtGrupoTrabalho") : QString();
    c.movResponsavel = k("dblMovResponsavel");
    c.movDescricao = k("dblMovDescricao");
    c.movDecisao = k("dblMovDecisao");
    c.movimentacoes = std::max(0, radioMarcado(rdgMovimentacoes));
    c.qtdMovimentacao = t("edtQtdMovimentacao").toInt();
    c.movDatas = std::max(0, radioMarcado(rdgMovDatas));
    c.dataMov1 = d("edtDataMov1");
    c.dataMov2 = d("edtDataMov2");
    c.procLocal = k("dblProcLocal");
    c.multiTribunal = m_multiTribunal;
    c.codigosTribunal = m_codigosTribunal;
    c.procInstancia = k("dblProcInstancia");
    c.procNumero = t("edtProcNumero");
    c.procComarca = k("dblProcComarca");
    c.procUF = t("edtProcUF");
    c.causaIni = v("edtProcCausaIni");
    c.causaFim = v("edtProcCausaFim");
    c.provavelIni = v("edtProcProvavelIni");
    c.provavelFim = v("edtProcProvavelFim");
    c.arbitrarioIni = v("edtProcArbitrarioIni");
    c.arbitrarioFim = v("edtProcArbitrarioFim");
    c.finalIni = v("edtProcFinalIni");
    c.finalFim = v("edtProcFinalFim");
    c.procVaras = k("dblProcVaras");
    c.procPossibPerda = k("dblProcPossibPerda");
    c.procStatus = combo(QStringLiteral("cbxProcStatus"))->currentText();
    // The hidden box could still be checked, so the system parameter is tested with it, as for
    // exibeAtual below.
    c.processoAtual = m_usaNovaDistribuicao && chbProcessoAtual->isChecked();
    c.exibeAtual = m_usaNovaDistribuicao && chbExibeAtual->isChecked();
    c.objeto = k("dblObjeto");
    c.objLocal = k("dblObjLocal");
    c.objDecisao = k("dblObjDecisao");
    c.filtroRelacionamento = std::max(0, radioMarcado(rdgFiltroRelacionamento));
    c.relPrincipalOp = combo(QStringLiteral("cbxRelPrincipal"))->currentIndex();
    c.relPrincipal = t("edtRelPrincipal");
    c.relDependenteOp = combo(QStringLiteral("cbxRelDependente"))->currentIndex();
    c.relDependente = t("edtRelDependente");
    c.formato = k("dblPesqFormato");
    // isHidden tells fields the chosen format does not use from fields that are merely on a tab
    // not in front; isVisible would drop both. Keys are the field numbers, so filling fields 1 and
    // 4 gives entries 1 and 4 with a gap between.
    for (int n = 1; n <= 15; ++n) {
        const QLineEdit* e = edit(QStringLiteral("edtPesqFormato%1").arg(n));
        if (!e->isHidden() && !e->text().trimmed().isEmpty()) c.valoresFormato.insert(n, e->text().trimmed());
    }
    // Columns without a choice are left out, so the map holds just the restrictions in force.
    for (auto it = m_colunasTrabalhistas.cbegin(); it != m_colunasTrabalhistas.cend(); ++it)
        if (const QString chaveLab = chave(it.key()); !chaveLab.isEmpty()) c.trabalhista.insert(it.value(), chaveLab);
    c.nexo = combo(QStringLiteral("Cb_Nexo"))->currentIndex();
    c.responsabilidade = combo(QStringLiteral("Cb_Responsabilidade"))->currentIndex();
    c.numeroMatricula = t("Edt_NumeroMatricula");
    c.dataAdmissao = d("Msk_DataAdmissao");
    c.dataDemissao = d("Msk_DataDemissao");

    // The array turns a section number into its member: index 2 is objetos, matching m_diretos[2]
    // and m_filtros[2]. It needs one entry for each panel in that order.
    SecaoCriterios* secoes[] = {&c.pastas, &c.movimentacoesFiltro, &c.objetos, &c.distribuicoes, &c.litis, &c.naoClientes};
    for (std::size_t s = 0; s < m_diretos.size(); ++s) {
        const PainelFiltroDireto* p = m_diretos[s];
        SecaoCriterios& sec = *secoes[s];
        sec.linhas = p->construtor().linhas();
        sec.exibicao = p->exibicao();
        sec.ordenarPor = p->ordenarPor();
        sec.ordem = m_ordenacao->colunas(SecaoOrdenacao(s));
        // Section 0 opens the ORDER BY clause and puts "P." before its columns. Sections 1 to 5
        // start with a comma instead, so their text continues a clause already opened.
        const bool pastas = s == 0;
        // The variant has no principal-and-dependent order.
        sec.ordenacao = reports::AjustaOrdenacao(m_filtros[s], sec.ordem, p->textoOrdenarPor(),
                                                 pastas ? QStringLiteral(" ORDER BY ") : QStringLiteral(", "),
                                                 pastas ? QStringLiteral("P.") : QString(), c.relacionamento && !m_variante);
    }
    return c;
}

} // namespace lavrix::reports
