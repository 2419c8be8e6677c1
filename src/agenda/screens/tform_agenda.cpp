/*
 * Runs the agenda screen: one tab page filters the entries, one lists and edits them, one keeps
 * their copies. The form mostly routes: panels emit signals, and its handlers hand the work to
 * m_edicao, which holds the current entry and its state, then bring listing, record panel and
 * buttons back in step. m_numeroSalvo carries the number to focus through saves, cancels and
 * compliance marks, while m_mostrando keeps moves made by code from passing for the user's edits.
 * montaTela has to run before FormCreate, which uses the panels and the edition object built
 * there.
 */
#include "agenda/screens/tform_agenda.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/prazostore.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/rules/listaspainel.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/controlesagenda.h"
#include "agenda/screens/painelcopiasprazo.h"
#include "agenda/screens/painelcumprimento.h"
#include "agenda/screens/painelhistoricoprazo.h"
#include "agenda/screens/painellistagemagenda.h"
#include "agenda/screens/painelpesquisaagenda.h"
#include "agenda/screens/painelregistroprazo.h"
#include "agenda/screens/tfrm_agenda_copia_advogado_add.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/personalizatela.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/telacalcagenda.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::agenda {


namespace {

using ::lavrix::text::s;

// Points at the screen without owning it. The constructor sets it to the newest screen; closing
// and destruction clear it only if it still points at the screen going away, so an older one
// closing leaves a newer one registered.
TForm_Agenda* g_instancia = nullptr;


// The controls the agenda's pages build alike.
using namespace controles;

} // namespace

// Local flags are kept as text: "-1", which closeEvent writes, and other non-zero integers read as
// true. "0", an empty text and anything that is not an integer read as false, because toInt then
// leaves ok false.
bool LeBooleanoLocal(const QString& valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok && n != 0;
}

// Null when no agenda is open, and already null once a close has been handled, although Qt deletes
// the object a little later.
TForm_Agenda* TForm_Agenda::instancia() { return g_instancia; }

TForm_Agenda::TForm_Agenda(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Agenda"));
    setWindowTitle(s("Agendamentos"));
    // The screen frees itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    g_instancia = this;
    // The order matters: montaTela creates the panels, the listing and m_edicao that FormCreate
    // dereferences, and the screen rules come last, over the controls as FormCreate left them.
    montaTela();
    FormCreate();
    ui_common::AplicaRegrasTela(this);
}

TForm_Agenda::~TForm_Agenda()
{
    // Covers a screen destroyed without a close event, for instance along with its parent.
    if (g_instancia == this) g_instancia = nullptr;
}

bool TForm_Agenda::parametro(const char* nome) const { return core::datamGer().LeParametroLogico(s(nome)); }
QString TForm_Agenda::instalacao() const { return core::datamGer().instalacao(); }

// --- record panel ---

QWidget* TForm_Agenda::montaRegistro()
{
    m_registroPainel = new PainelRegistroPrazo([this](int audiencia) { return botoesAudiencia(audiencia); });
    m_registroPainel->setPedeEdicao([this] { return entraEdicao(); });
    // The criteria are built when the panel asks for them, so they follow the current entry and
    // the options ticked on the filter page. registro() goes through m_edicao, which ligaEdicao
    // creates further down; the panel must not ask before that.
    m_registroPainel->setCriterioPrazoPara([this] {
        FiltroPrazoPara f;
        f.instalacao = instalacao();
        f.regraPerfil = [](const QString& codigo) { return core::PermitePerfilRegra(s("advogado"), codigo); };
        f.ordemServico = registro().valores.ordemServico;
        f.exibirSetorUnidade = parametro("ExibirAdvSetorCustoUnidade");
        f.listarSetor = m_pesquisa->listarAdvSetor();
        f.listarUnidade = m_pesquisa->listarAdvUnidade();
        return f;
    });
    PainelRegistroPrazo* p = m_registroPainel;
    // Needs m_registroPainel already set, since the edition object is built around that panel.
    ligaEdicao();
    connect(p, &PainelRegistroPrazo::alterado, this, [this] { campoAlterado(); });
    connect(p, &PainelRegistroPrazo::pastaSaiu, this, [this] {
        // Leaving the folder field validates it only while an entry is being inserted or edited;
        // passing through the field of a shown entry has no effect.
        if (estado() != Estado::Navegando) DBEdit1Exit();
    });
    connect(p, &PainelRegistroPrazo::inserir, this, [this] { BtInsereClick(); });
    connect(p, &PainelRegistroPrazo::gravar, this, [this] { BTgravaClick(); });
    connect(p, &PainelRegistroPrazo::ok, this, [this] { BtOkClick(); });
    connect(p, &PainelRegistroPrazo::cancelar, this, [this] { BTcancelClick(); });
    connect(p, &PainelRegistroPrazo::apagar, this, [this] { BtapagaClick(); });
    connect(p, &PainelRegistroPrazo::copias, this, [this] { SB_Advogado_CopiaClick(); });
    connect(p, &PainelRegistroPrazo::abrePasta, this, [this] { SpeedButton4Click(); });
    connect(p, &PainelRegistroPrazo::calculadora, this, [this] { CalculadoraClick(); });
    connect(p, &PainelRegistroPrazo::ordemCorrespondentesMudou, this, [this] {
        // A new order of correspondents lists them again only when m_alvosCorrespondentes is set.
        if (m_alvosCorrespondentes) ListaCorrespondentes();
    });
    return p;
}

void TForm_Agenda::DBEdit1Exit() { m_registroPainel->validaPasta(); }
void TForm_Agenda::AtualizaCodMovPorSetor(const QString& pasta) { m_registroPainel->atualizaCodMovPorSetor(pasta); }

// The account picker of the filter page.
void TForm_Agenda::btnPesqContaIdentClick() { m_pesquisa->procuraConta(); }

void TForm_Agenda::ligaEdicao()
{
    m_edicao = new EdicaoPrazo(m_registroPainel, this);
    m_edicao->setUsuario([this] { return usuarioPrazo(); });
    connect(m_edicao, &EdicaoPrazo::mostrado, this, [this] {
        // The name is read from the panel, so the caption is redone whenever an entry has been
        // shown; otherwise the copies page would go on naming the lawyer of the previous entry.
        m_painelCopias->setLegenda(s("Prazo para ") + m_registroPainel->nomePrazoPara() + s(", com cópia para:"));
    });
    connect(m_edicao, &EdicaoPrazo::edicaoIniciada, this, [this](int ident) {
        // Remembering the number as editing starts lets BTcancelClick load the same entry again.
        m_numeroSalvo = ident;
        AjustaBotoesPorEstado();
    });
}

// The entry, its state and its copy key live in m_edicao; these methods pass through to it, so
// they cannot be called before ligaEdicao has run.
TForm_Agenda::Estado TForm_Agenda::estado() const { return m_edicao->estado(); }
const RegistroPrazo& TForm_Agenda::registro() const { return m_edicao->registro(); }
QString TForm_Agenda::chaveCopia() const { return m_edicao->chaveCopia(); }
void TForm_Agenda::setChaveCopia(const QString& c) { m_edicao->setChaveCopia(c); }
void TForm_Agenda::setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo) { m_edicao->setSerie(pedido, copiasACadaPrazo); }
bool TForm_Agenda::repeticaoLigada() const { return m_edicao->repeticaoLigada(); }
void TForm_Agenda::carregaRegistro(int ident) { m_edicao->carrega(ident); }
bool TForm_Agenda::entraEdicao() { return m_edicao->entraEdicao(); }
void TForm_Agenda::DefineDataPrazoNovo(const QDateTime& quando) { m_edicao->definePrazoNovo(quando); }
void TForm_Agenda::SB_Advogado_CopiaClick() { m_edicao->copias(); }
void TForm_Agenda::CalculadoraClick() { m_edicao->calculadora(m_listagem->isActive()); }

// Turns a change on a shown entry into the start of an edit, or takes the change back.
void TForm_Agenda::campoAlterado()
{
    // Changes made while code moves the listing are ignored, and so are further changes once an
    // edit is open.
    if (m_mostrando || estado() != Estado::Navegando) return;
    // With no entry loaded (ident 0) entraEdicao is not even asked. In that case, and when it
    // refuses, the held entry is shown again, which overwrites what the user typed.
    if (registro().ident <= 0 || !entraEdicao()) m_edicao->mostra();
}

UsuarioPrazo TForm_Agenda::usuarioPrazo() const
{
    UsuarioPrazo u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    // Sector, unit and the new-rule flag keep their initial values unless FormCreate looked up the
    // lawyer's posting, which it does for installations with the SomenteSetorUnidade setting.
    u.setor = m_setorUsuario;
    u.unidade = m_unidadeUsuario;
    u.novaRegraPrazos = m_novaRegraPrazos;
    // An empty access code counts as denied without consulting the access check.
    u.acesso = [](const QString& codigo) { return !codigo.isEmpty() && ui_common::acessoPermitido(codigo, false); };
    return u;
}

// Checks the typed deadline before a save; on failure it warns with the caller's message and
// leaves the user on the field.
bool TForm_Agenda::prazoValido(const char* mensagem)
{
    const QString texto = m_registroPainel->prazoDigitado();
    // The length test demands a time after the date: "05/03/2024" has exactly 10 characters and is
    // refused, while "05/03/2024 14:30" has 16 and passes it. The text must also convert to a date
    // and time, not just look valid.
    if (!texto.isEmpty() && core::DataValida(texto, false, true) && texto.size() > 10 && core::TextoParaDataHora(texto))
        return true;
    ui::warning(s(mensagem));
    // The details page has to be current before its field can take the focus.
    PageControl1->setCurrentIndex(1);
    m_registroPainel->focaPrazo();
    return false;
}

void TForm_Agenda::anotaCriado(int ident)
{
    // Builds a comma-separated list: 12 and then 15 give "12,15". Duplicates are not checked; a
    // new search through btnProcurarClick empties it.
    m_numerosCriados += (m_numerosCriados.isEmpty() ? QString() : s(",")) + QString::number(ident);
}

// The save; the listing follows the saved entry (a series: its last one).
bool TForm_Agenda::salva()
{
    // With nothing being edited there is nothing to save, which counts as success so that callers
    // can go on.
    if (estado() == Estado::Navegando) return true;
    // The series flag and the current number are taken before the save, because m_edicao may hold
    // something else afterwards.
    const bool serie = m_edicao->emSerie();
    const int atual = registro().ident;
    const std::optional<EdicaoPrazo::Salvo> feito = m_edicao->salva();
    // No result means nothing is settled: the state is left alone, so the user stays in the edit
    // with the typed values.
    if (!feito) return false;
    if (!serie) {
        // value(0) gives 0 rather than failing if the save returned no number.
        m_numeroSalvo = feito->idents.value(0);
        // The row an opening appended to the listing was only a stand-in.
        if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
        if (feito->inserido) anotaCriado(m_numeroSalvo);
        m_edicao->navega();
        posicionaSalvo(feito->inserido);
        // Comes after the repositioning, since the buttons depend on whether the listing has rows
        // by then.
        AjustaBotoesPorEstado();
        return true;
    }
    // An entry that was already open is not noted as created. Editing 40 with a series that
    // returns 40, 41 and 42 adds "41,42", and the focus then goes to 42, the last one.
    for (int ident : feito->idents)
        if (ident != atual) anotaCriado(ident);
    m_edicao->navega();
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    m_numeroSalvo = feito->idents.isEmpty() ? 0 : feito->idents.last();
    posicionaSalvo(true);
    AjustaBotoesPorEstado();
    // A series cut short has still ended the edit and its saved entries are listed, but false
    // stops the caller: OK does not close the screen and Insert does not start another entry.
    return feito->completa;
}

// The grid after a save: brought up to date and focused on the saved number
// (or read again in place when it is listed); then the panel, its history
// lists and, when the grid shows nothing of what the listing holds, a new
// search as "&Procurar" makes it.
void TForm_Agenda::posicionaSalvo(bool novo)
{
    // The tests run left to right, so locate is tried only for an existing entry in an open
    // listing with forced updating off. The other branch can therefore count on the listing
    // standing on the saved row.
    if (m_pesquisa->forcaAtualizacao() || novo || !m_listagem->isActive() || !m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        AtualizaListaPrazos(novo);
    } else {
        {
            // Keeps the moves caused by refresh from being taken for user changes. The former
            // value comes back even if refresh throws, and the inner braces end the suspension
            // before posiciona runs.
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
    }
    carregaRegistro(m_numeroSalvo);
    DSAgendaVDataChange();
    if (m_numeroSalvo > 0 && m_grid->gridModel()->rowCount() == 0 && m_listagem->isActive() &&
        m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        // The search empties m_numerosCriados and may leave the focus elsewhere, so the saved
        // entry is loaded once more to make the panel end on it.
        btnProcurarClick();
        carregaRegistro(m_numeroSalvo);
        DSAgendaVDataChange();
    }
}

void TForm_Agenda::BtInsereClick()
{
    // An open edit is saved first; an invalid deadline or a refused save keeps it open, and no new
    // entry starts.
    if (estado() != Estado::Navegando) {
        if (!prazoValido("Data do prazo inválida!")) return;
        if (!salva()) return;
    }
    // A screen opened to insert begins each further entry from the same opening values (client,
    // lawyer, folder, deadline) instead of plain defaults.
    if (m_contexto.modo == QLatin1String("inserir")) {
        IniciaExt(m_contexto.cliente, m_contexto.advogado, m_contexto.pasta, m_contexto.modo, m_contexto.prazo,
                  m_contexto.movimentacao, m_contexto.indiceStatus, s_pastaEditavel ? 1 : 0);
        return;
    }
    novoRegistro({});
}

// A new entry with its defaults and the values the opening gave.
void TForm_Agenda::novoRegistro(const QVariantMap& valores)
{
    // The state changes first, then the buttons follow it, then the page, and the focus comes
    // last: ajustaEstado decides how the folder field behaves, and a disabled control would not
    // take the focus.
    m_edicao->novo(valores);
    AjustaBotoesPorEstado();
    PageControl1->setCurrentIndex(1);
    m_registroPainel->focaPasta();
}

// True means there is nothing left to save, including when no edit was open; BtOkClick relies on
// this to decide whether to close.
bool TForm_Agenda::BTgravaClick()
{
    if (estado() == Estado::Navegando) return true;
    if (!prazoValido("Data do prazo inválida !")) return false;
    // The result is kept aside so that the fatal-date calendar is reset whether or not the save
    // went through.
    const bool ok = salva();
    m_registroPainel->reiniciaCalendarioFatal();
    if (ok && m_numeroSalvo > 0) posiciona(m_numeroSalvo);
    return ok;
}

void TForm_Agenda::BtOkClick()
{
    if (estado() != Estado::Navegando && !BTgravaClick()) return;
    fecha();
}

void TForm_Agenda::BTcancelClick()
{
    if (estado() == Estado::Navegando) return;
    // The audit entry is written while m_edicao is still in the edit being cancelled; navega ends
    // that state.
    m_edicao->audita(s("Alt.Cance"));
    m_edicao->navega();
    // Drops the row an opening appended to the listing, which would otherwise stay there in insert
    // state.
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    m_registroPainel->reiniciaCalendarioFatal();
    // Picks what to show after a cancel: the remembered number first, then the listing's focused
    // row, then 0 for no entry. Cancelling an edit of 57 reloads 57, because edicaoIniciada had
    // stored it.
    carregaRegistro(m_numeroSalvo > 0 ? m_numeroSalvo : (m_listagem->isActive() && !m_listagem->isEmpty()
                                                              ? m_listagem->value(s("Ident")).toInt()
                                                              : 0));
    DSAgendaVDataChange();
    AjustaBotoesPorEstado();
}

void TForm_Agenda::BtapagaClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty() || registro().ident <= 0) return;
    if (!m_edicao->apaga()) return;
    // Forgotten before the listing is opened again, so that a later cancel does not try to load
    // the deleted number.
    m_numeroSalvo = 0;
    Abre(m_incluiuInseridoPor);
}

void TForm_Agenda::SpeedButton4Click() { abreDono(OrigemDono::BotaoAbrePasta); }

// Brings tabs, panel, grid and copy buttons in line with the state of m_edicao and the rows of the
// listing; to be called after either changes.
void TForm_Agenda::AjustaBotoesPorEstado()
{
    const bool navegando = estado() == Estado::Navegando;
    const bool temLinhas = m_listagem->isActive() && !m_listagem->isEmpty();
    // During an edit the search and copies pages disappear, so the user cannot leave the entry
    // half done. ajustaBotoesCopia, called below, decides page 0 again and also hides it while a
    // copy is being edited.
    PageControl1->setTabVisible(0, navegando);
    PageControl1->setTabVisible(2, navegando);
    EstadoPainelRegistro e;
    e.navegando = navegando;
    e.inserindo = estado() == Estado::Inserindo;
    e.pastaEditavel = s_pastaEditavel;
    e.temLinhas = temLinhas;
    e.obsSempreEditavel = TemAjusteAgenda(instalacao(), DiferencaAgenda::ObsSempreEditavel);
    e.dataFixa = TemAjusteAgenda(instalacao(), DiferencaAgenda::DataInsercaoFixa);
    e.inseridoPorFixo = m_edicao->inseridoPorFixo();
    m_registroPainel->ajustaEstado(e);
    // A disabled grid keeps the user from moving to another row underneath an open edit.
    m_grid->setEnabled(navegando);
    AjustaPainelBackOffice();
    AjustaBotaoCopia();
    ajustaBotoesCopia();
    // Last, so that the protocol lock is applied on top of what the steps above enabled.
    AplicaBloqueioProtocolo();
}

void TForm_Agenda::AjustaBotaoCopia() { m_registroPainel->mostraBotaoCopias(estado() == Estado::Inserindo); }

bool TForm_Agenda::FiltrarAdvogadosJaEmCopia(int ident, const QString& advogado)
{
    // The agenda:: prefix is required: without it the lookup stops at this two-argument member and
    // the three-argument call does not compile.
    return agenda::FiltrarAdvogadosJaEmCopia(core::database(), ident, advogado);
}

// --- copy grid ---

void TForm_Agenda::ajustaBotoesCopia()
{
    m_painelCopias->ajustaBotoes(m_listagem->isActive() && !m_listagem->isEmpty());
    const bool editando = m_painelCopias->editando();
    // While a copy is edited the copies page is the one left. Afterwards details comes back in any
    // case, but search returns only if no entry is being edited either.
    PageControl1->setTabVisible(1, !editando);
    PageControl1->setTabVisible(0, !editando && estado() == Estado::Navegando);
}

void TForm_Agenda::bbtInsereClick() { m_painelCopias->insere(); }
void TForm_Agenda::bbtGravarClick() { m_painelCopias->grava(); }
void TForm_Agenda::bbtCancelarClick() { m_painelCopias->cancela(); }
void TForm_Agenda::bbtApagarClick() { m_painelCopias->apaga(); }

// --- building the screen ---

void TForm_Agenda::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(s("PageControl1"));
    m_pesquisa = new PainelPesquisaAgenda;
    // The order of these pages is fixed: the rest of the screen addresses them by number, 0 for
    // search, 1 for details and 2 for copies. m_pesquisa must also exist before the details page,
    // whose row filter asks it for the ticked statuses.
    PageControl1->addTab(m_pesquisa, s("Pesquisa"));
    PageControl1->addTab(montaDetalhes(), s("Detalhes"));
    PageControl1->addTab(montaCopias(), s("Com Cópia para:"));
    PageControl1->widget(0)->setObjectName(s("TabPesquisa"));
    PageControl1->widget(1)->setObjectName(s("TabDetalhes"));
    PageControl1->widget(2)->setObjectName(s("TabCopia"));
    raiz->addWidget(PageControl1);
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // The copies are read on arriving at the page, so they belong to the entry current at that
        // moment.
        if (i == 2) carregaCopias();
    });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::procurar, this, [this] { btnProcurarClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::limpar, this, [this] { btnLimparClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::salvarPesquisa, this, [this] { SalvarPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::excluirPesquisa, this, [this] { ExcluirPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::statusMudou, this, [this] {
        // The row filter set in montaDetalhes reads the status ticks, so a changed tick has to run
        // it again or rows would keep their former visibility.
        if (m_listagemPainel) m_listagemPainel->refazFiltro();
    });
}


QWidget* TForm_Agenda::montaDetalhes()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    m_listagemPainel = new PainelListagemAgenda(pagina);
    // The listing and the grid belong to the panel; the form keeps plain pointers to them, valid
    // as long as the panel lives.
    m_listagem = m_listagemPainel->listagem();
    m_grid = m_listagemPainel->grid();
    l->addWidget(m_listagemPainel, 1);
    // Asked per row at filtering time, so it uses the client rule and status ticks of that moment
    // rather than those at construction, when FormShow has not yet read the rule.
    m_listagemPainel->setLinhaVisivel([this](const db::RecordView& r) {
        return LinhaVisivel(m_regraCliente, r.value(s("Cliente")), r.value(s("Ag_EOS")), r.value(s("Status")).toInt(),
                            m_pesquisa->statusMarcado(3), m_pesquisa->statusMarcado(1));
    });
    // Given as a function because the colour is read later, in FormShow; an invalid QColor stands
    // for no colouring.
    m_listagemPainel->setCorEstrategica(
        [this] { return m_corEstrategica.isEmpty() ? QColor() : CorEstrategica(m_corEstrategica); });
    // The listing's cursor and the grid panel's linhaMudou are two ways to change row, and both
    // end in depoisDeRolar.
    m_listagem->afterScroll = [this](db::RecordSet&) { depoisDeRolar(); };
    // Remembered so that closeEvent can offer to save the new column layout.
    connect(m_listagemPainel, &PainelListagemAgenda::layoutAlterado, this, [this] { m_layoutAlterado = true; });
    connect(m_listagemPainel, &PainelListagemAgenda::botaoColuna, this, [this](const QString& campo) { BotaoColunaClick(campo); });
    connect(m_listagemPainel, &PainelListagemAgenda::duploClique, this, [this] { abreDono(OrigemDono::DuploClique); });
    connect(m_listagemPainel, &PainelListagemAgenda::linhaMudou, this, [this] {
        atualizaContagem();
        alertaMovimentacaoExcluida();
        depoisDeRolar();
    });
    auto* botoes = new QHBoxLayout;
    auto* btnPasta = new QPushButton(s("Pasta"));
    btnPasta->setObjectName(s("btnPasta"));
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { abreDono(OrigemDono::BotaoColunaPasta); });
    auto* btnExcel = new QPushButton(s("Exportar para Excel"));
    btnExcel->setObjectName(s("btnExportarExcel"));
    ui::conecta(btnExcel, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(m_grid); });
    botoes->addWidget(btnPasta);
    m_cumprimento = new PainelCumprimento(m_listagemPainel, this);
    botoes->addWidget(m_cumprimento);
    ligaCumprimento();
    // The grid takes the record panel's room, or gives it back.
    auto* expandeGrid = NovoBotaoAgenda(botoes, "btnExpandirGrid", "Expandir Grid de Prazos", "Expandir Grid de Prazos");
    ui::conecta(expandeGrid, &QPushButton::clicked, this, [this] {
        // isHidden reports the panel's own hidden flag, so passing it to setVisible flips the
        // panel. The histories are set from the flipped value and stay paired with it: a first
        // click hides both, the next shows both.
        m_registroPainel->setVisible(m_registroPainel->isHidden());
        m_historicos->setVisible(!m_registroPainel->isHidden());
    });
    botoes->addStretch();
    botoes->addWidget(btnExcel);
    l->addLayout(botoes);
    l->addWidget(montaRegistro());
    l->addWidget(montaBackOffice());
    l->addWidget(montaSaidas());
    m_historicos = new PainelHistoricoPrazo;
    l->addWidget(m_historicos);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(s("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(s("Registros:")));
    m_contagem = new QLabel;
    m_contagem->setObjectName(s("lblContagem"));
    StatusBar1->addWidget(m_contagem);
    l->addWidget(StatusBar1);

    return pagina;
}

// What follows the focused entry: the "Tipo O.S :" panel, the history
// lists and their tabs, and the panel's label colour of strategic folders.
void TForm_Agenda::DSAgendaVDataChange()
{
    const RegistroPrazo& r = registro();
    // The type is asked with a null value when no entry is loaded or when it is not a service
    // order.
    const QString tipoOS = TipoOS(r.ident > 0 && r.valores.ordemServico ? QVariant(1) : QVariant());
    m_registroPainel->mostraTipoOS(tipoOS);
    m_historicos->carrega(r.ident);
    // The history opens by the user's access right or, with the back office on, for an entry that
    // is itself a back-office one. It still appears only for a loaded service order.
    const bool acessoHistorico =
        ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaHistoricoProvidencia), false) ||
        (m_backOffice && r.valores.backOffice == 1);
    const bool ordemServico = r.valores.ordemServico;
    m_historicos->mostraProvidencia(acessoHistorico && r.ident > 0 && ordemServico);
    // Strategic folders colour the panel's captions of a deadline.
    const bool estrategico =
        !r.valores.pasta.isEmpty() &&
        PastaEstrategica(core::database(), r.valores.pasta);
    QColor cor;
    // The flag and the colour differ on purpose in scope: a strategic service order still gets the
    // flag, but its captions keep the usual colour, since the QColor stays invalid.
    if (!m_corEstrategica.isEmpty() && r.ident > 0 && !ordemServico && estrategico) cor = CorEstrategica(m_corEstrategica);
    m_registroPainel->mostraEstrategico(estrategico, cor);
}

QWidget* TForm_Agenda::montaCopias()
{
    m_painelCopias = new PainelCopiasPrazo;
    // Filled in when the copies panel asks, so it works on the current entry without the form
    // having to push each change to it.
    m_painelCopias->setEntrada([this] {
        EntradaCopias e;
        e.ident = registro().ident;
        e.advogado = registro().valores.advogado;
        e.advogadoOr = registro().valores.advogadoOr;
        e.unidade = registro().valores.unidade;
        e.pasta = registro().valores.pasta;
        e.setorUsuario = m_setorUsuario;
        e.unidadeUsuario = m_unidadeUsuario;
        e.novaRegraPrazos = m_novaRegraPrazos;
        e.instalacao = instalacao();
        return e;
    });
    connect(m_painelCopias, &PainelCopiasPrazo::edicaoMudou, this, [this] { ajustaBotoesCopia(); });
    connect(m_painelCopias, &PainelCopiasPrazo::copiasMudaram, this, [this] {
        // The list is read again before the buttons are adjusted to it.
        carregaCopias();
        ajustaBotoesCopia();
    });
    return m_painelCopias;
}


// --- creation and show ---

void TForm_Agenda::FormCreate()
{
    m_backOffice = parametro("BackOfficeDeProvidencia");
    const bool advSetor = parametro("ExibirAdvSetorCustoUnidade");
    m_pesquisa->configura(m_backOffice, advSetor);
    m_listagemPainel->setBackOffice(m_backOffice);
    m_listagemPainel->ajustaColunas(m_backOffice, parametro("GridPrazosHC"));
    if (m_backOffice)
        if (auto* l = findChild<QLabel*>(s("lblInseridoPorRegistro"))) l->setText(s("Inserido Por / Back Office"));
    core::PersonalizaTelaInstalacao(this, instalacao());
    const bool mineracao = TemAjusteAgenda(instalacao(), DiferencaAgenda::RotulosMineracao);
    m_pesquisa->ajustaInstalacao(TemAjusteAgenda(instalacao(), DiferencaAgenda::OrdemPorCliente), mineracao);
    if (mineracao) {
        // Labels are matched by their exact caption, so this needs the pages already built, and a
        // caption reworded by the earlier customisation is no longer matched.
        for (QLabel* rotulo : findChildren<QLabel*>()) {
            if (rotulo->text() == QLatin1String("Tribunal")) rotulo->setText(s("Alvará"));
            else if (rotulo->text() == s("Número do Processo")) rotulo->setText(s("Nº Processo DNPM"));
        }
    }
    // An invalid default time becomes an empty text instead of being passed on, and the panel and
    // m_edicao get the same value, so that both work from one default.
    QString horaPadrao = core::datamGer().LeParametroTexto(s("HoraPadraoPrazos")).trimmed();
    if (!core::HoraValida(horaPadrao) || horaPadrao.isEmpty()) horaPadrao.clear();
    m_registroPainel->setHoraPadrao(horaPadrao);
    m_edicao->setHoraPadrao(horaPadrao);
    // A database failure is logged and the screen still opens. The steps after the failing one are
    // skipped, so some lists may be empty and the user's sector and unit unset.
    try {
        carregaListas();
        if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade)) {
            if (const std::optional<LotacaoAdvogado> l = LotacaoDoAdvogado(core::database(), core::session().lawyerCode)) {
                m_setorUsuario = l->setor;
                m_unidadeUsuario = l->unidade;
                m_novaRegraPrazos = l->novaRegraPrazos;
            }
        }
    } catch (const db::DbError& e) {
        core::GravaLog({}, {}, e.text());
    }
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::RotulosMineracao)) {
        m_registroPainel->mostraValor();
        m_painelCopias->setRotuloAdvogado(s("Gestor"));
    }
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SemLocalizarAdvogado))
        for (const char* nome : {"SB_LocalizaAdvOr", "SB_LocalizaAdvPara"})
            if (auto* b = findChild<QWidget*>(s(nome))) b->setVisible(false);
    GuardaEstadoControles();
    AjustaBotoesPorEstado();
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::FiltraAdvogadoDoUsuario)) {
        m_pesquisa->selecionaPrazoParaListado(core::session().lawyerCode);
    }
    if (!core::session().clientCode.isEmpty()) m_pesquisa->fixaCliente(core::session().clientCode);
    PageControl1->setCurrentIndex(0);
    // Called directly as the last step of creation, so it runs once per screen and not each time
    // the window is shown.
    FormShow();
}

void TForm_Agenda::carregaListas()
{
    TDM_Agenda* dm = TDM_Agenda::instancia();
    // Without a shared data module a temporary one serves the loading and is destroyed on return,
    // so the panels must copy what they need from dm rather than keep the pointer.
    std::unique_ptr<TDM_Agenda> proprio;
    if (!dm) {
        proprio = std::make_unique<TDM_Agenda>();
        dm = proprio.get();
    }
    // Read again at every opening: a lawyer or code registered since the
    // lists were first read (the day's first lawyer) is offered at once.
    dm->ReabreConsultas();
    // With ListaSomenteAdvAtivos the open lists offer only active lawyers
    // ("Prazo Para" also only those shown in the agenda).
    m_pesquisa->carregaListas(dm, parametro("ListaSomenteAdvAtivos"));
    m_registroPainel->carregaListas(dm);
    // The copy grid's lawyer choice.
    preencheAdvogados(m_painelCopias->listaAdvogados(), dm->TAdvogado_Copia);
    carregaAlvosAdvogados(dm);
}

void TForm_Agenda::FormShow()
{
    HabilitaOpcoesCumprirPrazo();
    // Cleared first, so that with the parameter off it stays empty, which the colouring code takes
    // as no strategic colour.
    m_corEstrategica.clear();
    if (parametro("CorProcessoEstrategico"))
        m_corEstrategica = core::datamGer().LeParametroTexto(s("CorProcessoEstrategico"));
    m_regraCliente = core::RegraPerfilCliente();
    // The user's profile rule on movement codes restricts the panel's list.
    const db::SqlCondition perfilCodMov = core::WherePerfilRegra(s("mov.Codigo"), core::TipoRegraPerfil(13));
    m_registroPainel->definePerfilCodMov(perfilCodMov);
    // Restores the two grid options that closeEvent stored as "-1" or "0".
    m_pesquisa->defineOpcoesGrade(LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ConsultaSimplificadaGrid"))),
                                  LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ForcaAtualizacaoGridTempoReal"))));
    if (m_pesquisa->gradeSimplificada()) AplicaGridSimplificado();
    m_pesquisa->ajustaStatusInicial();
}

void TForm_Agenda::preparaGrid(bool historicos)
{
    Q_UNUSED(historicos);
    // The saved layout is restored once per opening; a second restore would undo the column
    // changes the user has made since. closeEvent resets the flag.
    if (m_layoutsRestaurados) return;
    ui_common::ConfiguraGrid(m_grid);
    // Taken before the saved layout is restored, since the repair afterwards works from the
    // columns as they were until then.
    const QStringList sondadas = ColunasSondadas();
    ui_common::RestauraLayoutGrid(this, m_grid);
    ReparaLayoutGrid(sondadas);
    m_layoutsRestaurados = true;
}

void TForm_Agenda::HabilitaOpcoesCumprirPrazo()
{
    const bool on = parametro("HabilitaOpcoesCumprirPrazo");
    m_pesquisa->habilitaSubStatusPrazo(on);
    // The history list's status columns.
    m_historicos->mostraStatus(on);
}


// The owner record opens by screen name; a screen not in this version
// tells the user so.
void TForm_Agenda::abreDono(OrigemDono origem)
{
    // m_abrindoDono blocks a second request, such as another double click, while the owner's
    // screen is still being opened.
    if (m_abrindoDono || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    m_abrindoDono = true;
    // Its destructor lowers the flag on every way out, exceptions included; a flag left raised
    // would block the owner from opening again on this screen.
    const struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_abrindoDono};
    db::Database db = core::database();
    const DestinoDono d = DestinoDonoPrazo(db, m_listagem->value(s("Pasta")).toString(),
                                           m_listagem->value(s("P_Cliente")).toString(), origem);
    abreTelaDono(d, window());
}

// The "..." buttons of the grid: the whole observation read-only, titled
// with the column's caption; the folder column opens the owner.
void TForm_Agenda::BotaoColunaClick(const QString& campo)
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    if (campo == QLatin1String("Pasta")) {
        abreDono(OrigemDono::BotaoColunaPasta);
        return;
    }
    const db::Field* f = m_listagem->findField(campo);
    // The window title falls back to the raw field name when the listing has no such field.
    ui_common::MostraTexto(m_listagem->value(campo).toString(), f ? f->displayLabel() : campo, this);
}


// --- buttons ---

void TForm_Agenda::btnProcurarClick()
{
    // Numbers noted by earlier saves are dropped before the new search opens the listing, so they
    // do not carry over into it.
    m_numerosCriados.clear();
    AplicaGridSimplificado();
    m_historicos->fecha();
    Abre(false);
    PageControl1->setCurrentIndex(1);
    m_ordemEscolhida = m_pesquisa->ordemMarcada();
}

void TForm_Agenda::btnLimparClick() { LimpaFiltros(false); }

void TForm_Agenda::MostraPrazosNaoLidos()
{
    // A row left in edition is abandoned before the filters change and the listing is searched
    // again.
    if (m_listagem->isEditing()) m_listagem->cancel();
    // The clearing has to come first, as it would otherwise wipe the unread filters set on the
    // next line.
    LimpaFiltros(true);
    m_pesquisa->filtrosNaoLidos(core::session().lawyerCode);
    btnProcurarClick();
}

void TForm_Agenda::SalvarPesquisaClick()
{
    if (!ui::confirm(s("Deseja realmente salvar o filtro de pesquisa padrão ?"), s("Salvar"))) return;
    ui_common::GravaFiltrosPesquisa(this, s("PanelFiltros"));
}

void TForm_Agenda::ExcluirPesquisaClick()
{
    if (!ui::confirm(s("Deseja realmente excluir o filtro de pesquisa padrão ?"), s("Exclusão"))) return;
    ui_common::ApagaFiltrosPesquisa(this);
    btnLimparClick();
}




// --- keys and closing ---

void TForm_Agenda::keyPressEvent(QKeyEvent* e)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+S goes on to the normal key handling.
    if (e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_S || e->key() == Qt::Key_R)) {
        ui::executa(this, [&] {
            if (e->key() == Qt::Key_S) {
                if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de prazos ?"), s("ATENÇÃO")))
                    ui_common::GravaLayoutGrid(this, m_grid);
            } else if (ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !"),
                                   s("ATENÇÃO"))) {
                ui_common::LimpaLayoutGrid(this, m_grid);
                // The columns on screen do not change yet: preparaGrid applies a layout once per
                // opening, hence the request to reopen.
                ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
            }
        });
        return;
    }
    // Enter moves to the next control as Tab does, except in a tree view. Controls that consume
    // Enter themselves, such as an editable multi-line text, do not let it reach this point.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QTreeView*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Agenda::closeEvent(QCloseEvent* e)
{
    ui::executa(this, [this] {
        // Closing through fecha, as OK does, skips the question, and a changed column order is
        // then not saved.
        if (m_layoutAlterado && !m_fechando &&
            ui::confirm(s("O sistema identificou que a ordem das colunas do grid foi alterada, deseja salvar esta ordem ?"),
                        s("** ATENÇÃO **"), ui::PromptKind::Warning))
            ui_common::GravaLayoutGrid(this, m_grid);
        // Written in the form LeBooleanoLocal reads back when the screen opens next.
        core::GravaConfigLocal(s("AGENDAS"), s("ConsultaSimplificadaGrid"), m_pesquisa->gradeSimplificada() ? s("-1") : s("0"));
        core::GravaConfigLocal(s("AGENDAS"), s("ForcaAtualizacaoGridTempoReal"),
                               m_pesquisa->forcaAtualizacao() ? s("-1") : s("0"));
        m_listagem->close();
        m_layoutsRestaurados = false;
    });
    if (g_instancia == this) g_instancia = nullptr;
    e->accept();
}

void TForm_Agenda::fecha()
{
    // Has to be set before the close below, since closeEvent reads it to leave out the layout
    // question.
    m_fechando = true;
    if (g_instancia == this) g_instancia = nullptr;
    // Inside an MDI sub-window the sub-window closes (and frees) the screen.
    if (QWidget* p = parentWidget(); p && p->inherits("QMdiSubWindow"))
        p->close();
    else
        close();
}

// --- compliance and read marks ---

void TForm_Agenda::ligaCumprimento()
{
    PainelCumprimento* c = m_cumprimento;
    c->setUsuario([this] { return usuarioPrazo(); });
    // Lets the compliance panel run an action that moves through the listing with m_mostrando
    // raised, so the moves do not count as user changes.
    c->setSemAcompanhar([this](const std::function<void()>& acao) {
        const QScopedValueRollback<bool> suspenso(m_mostrando, true);
        acao();
    });
    // Only records the number; moving the focus is a separate signal, which lets the panel choose
    // an entry before the listing is ready to be positioned.
    connect(c, &PainelCumprimento::numeroEscolhido, this, [this](int ident) { m_numeroSalvo = ident; });
    connect(c, &PainelCumprimento::posicionar, this, [this](int ident) { posiciona(ident); });
    connect(c, &PainelCumprimento::cumprimentoFeito, this,
            [this](int novoStatus, int posicao) { atualizaGridAposCumprimento(novoStatus, posicao); });
    connect(c, &PainelCumprimento::historicoDe, this, [this](int ident) { m_historicos->carrega(ident); });
    connect(c, &PainelCumprimento::procurar, this, [this] { btnProcurarClick(); });
    connect(c, &PainelCumprimento::reabrir, this, [this] { Abre(m_incluiuInseridoPor); });
}

void TForm_Agenda::BitBtn1Click() { m_cumprimento->cumpre(); }
void TForm_Agenda::CkAgoraClick() { m_cumprimento->agoraClicado(); }
void TForm_Agenda::btnLidoClick() { m_cumprimento->marcaLido(); }
void TForm_Agenda::Btn_NaoLidoClick() { m_cumprimento->marcaNaoLido(); }
void TForm_Agenda::Btn_MultiPrazosClick() { m_cumprimento->multiPrazos(); }
void TForm_Agenda::setInteracaoCumprimento(InteracaoCumprimento i) { m_cumprimento->setInteracao(std::move(i)); }
void TForm_Agenda::setExibeLancamento(std::function<void(TFrm_Lanc_Movimentacao&)> f)
{
    m_cumprimento->setExibeLancamento(std::move(f));
}

// The prefix reaches the free function past the member of the same name, which takes no argument.
QString TForm_Agenda::CampoDataBackOffice() const { return agenda::CampoDataBackOffice(m_pesquisa->tipoDataFluxo()); }

// After a compliance: the list is searched again, or (a closed deadline
// that the status filter hides) the rows are read again and, with more
// than 20 rows, the focus goes to the row that followed it.
void TForm_Agenda::atualizaGridAposCumprimento(int novoStatus, int posicao)
{
    const bool todosOuInativos =
        m_pesquisa->statusMarcado(3) || m_pesquisa->statusMarcado(1);
    // The shorter path below is for the single case of new status 1 with neither tick set;
    // everything else searches again.
    if (todosOuInativos || novoStatus != 1) {
        AtualizaListaPrazos();
        return;
    }
    m_listagemPainel->refazFiltro();
    const int linhas = m_listagemPainel->linhasVisiveis();
    // Short lists are simply updated: 20 rows left take this way, 21 go on to the focusing below.
    // So does a call without a known position.
    if (linhas <= 20 || posicao < 0) {
        AtualizaListaPrazos();
        return;
    }
    // The complied row has left the grid, so its old position now holds the row that followed. Of
    // 30 rows, complying the one at 10 focuses the new 10; complying the last, at 29, leaves 29
    // rows and min(29, 28) picks the new last one.
    const int alvo = m_listagemPainel->identNaPosicao(std::min(posicao, linhas - 1));
    // 0 means no entry at that position; the remembered number is then kept.
    if (alvo == 0) return;
    m_numeroSalvo = alvo;
    posiciona(m_numeroSalvo);
}

} // namespace lavrix::agenda
