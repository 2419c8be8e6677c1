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
#include "agenda/screens/movimentacaocumprimento.h"
#include "agenda/screens/painelcopiasprazo.h"
#include "agenda/screens/painelhistoricoprazo.h"
#include "agenda/screens/painellistagemagenda.h"
#include "agenda/screens/painelpesquisaagenda.h"
#include "agenda/screens/painelregistroprazo.h"
#include "agenda/screens/tform_liberaagenda.h"
#include "agenda/screens/tfrm_agenda_copia_advogado_add.h"
#include "agenda/screens/tfrm_agenda_multiselecao.h"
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

TForm_Agenda* g_instancia = nullptr;
bool g_pastaEditavel = true;


// The controls the agenda's pages build alike.
using namespace controles;

} // namespace

bool LeBooleanoLocal(const QString& valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok && n != 0;
}

TForm_Agenda* TForm_Agenda::instancia() { return g_instancia; }
bool TForm_Agenda::pastaEditavel() { return g_pastaEditavel; }

TForm_Agenda::TForm_Agenda(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Agenda"));
    setWindowTitle(s("Agendamentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_instancia = this;
    // Inside a series the missing copies are told and the copy dialog opened
    // for the run's key; the save goes on.
    m_avisosGravacao = new AvisosGravacao(this);
    connect(m_avisosGravacao, &AvisosGravacao::copiasPedidas, this, [this](const QString& texto, const QString& chave) {
        ui::warning(texto);
        TFrm_Agenda_Copia_Advogado_Add dialogo(chave, m_registroPainel->prazoPara(), window());
        dialogo.exec();
    });
    montaTela();
    FormCreate();
    ui_common::AplicaRegrasTela(this);
}

TForm_Agenda::~TForm_Agenda()
{
    if (g_instancia == this) g_instancia = nullptr;
}

bool TForm_Agenda::parametro(const char* nome) const { return core::datamGer().LeParametroLogico(s(nome)); }
QString TForm_Agenda::instalacao() const { return core::datamGer().instalacao(); }

// --- record panel ---

QWidget* TForm_Agenda::montaRegistro()
{
    m_registroPainel = new PainelRegistroPrazo([this](int audiencia) { return botoesAudiencia(audiencia); });
    m_registroPainel->setPedeEdicao([this] { return entraEdicao(); });
    m_registroPainel->setCriterioPrazoPara([this] {
        FiltroPrazoPara f;
        f.instalacao = instalacao();
        f.regraPerfil = [](const QString& codigo) { return core::PermitePerfilRegra(s("advogado"), codigo); };
        f.ordemServico = m_registro.valor(s("Ag_EOS")).toInt() == 1;
        f.exibirSetorUnidade = parametro("ExibirAdvSetorCustoUnidade");
        f.listarSetor = m_pesquisa->listarAdvSetor();
        f.listarUnidade = m_pesquisa->listarAdvUnidade();
        return f;
    });
    PainelRegistroPrazo* p = m_registroPainel;
    connect(p, &PainelRegistroPrazo::alterado, this, [this] { campoAlterado(); });
    connect(p, &PainelRegistroPrazo::pastaSaiu, this, [this] {
        if (m_estado != Estado::Navegando) DBEdit1Exit();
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
        if (m_alvosCorrespondentes) ListaCorrespondentes();
    });
    return p;
}

void TForm_Agenda::DBEdit1Exit() { m_registroPainel->validaPasta(); }
void TForm_Agenda::AtualizaCodMovPorSetor(const QString& pasta) { m_registroPainel->atualizaCodMovPorSetor(pasta); }

// The account picker of the filter page.
void TForm_Agenda::btnPesqContaIdentClick() { m_pesquisa->procuraConta(); }


void TForm_Agenda::carregaRegistro(int ident)
{
    m_registro = RegistroPrazo();
    if (ident > 0) {
        m_registro.valores = PrazoStore(core::database()).leColunas(ident);
        if (!m_registro.valores.isEmpty()) {
            m_registro.ident = ident;
            m_registro.anteriores = m_registro.valores;
        }
    }
    mostraRegistro();
}

void TForm_Agenda::mostraRegistro()
{
    m_registroPainel->mostra(m_registro);
    m_painelCopias->setLegenda(s("Prazo para ") + m_registroPainel->nomePrazoPara() + s(", com cópia para:"));
}

void TForm_Agenda::leCampos() { m_registroPainel->le(m_registro); }

void TForm_Agenda::campoAlterado()
{
    if (m_mostrando || m_estado != Estado::Navegando) return;
    if (m_registro.ident <= 0 || !entraEdicao()) mostraRegistro();
}

// The edit checks; then the copy key is cleared and "Alterar" audited.
bool TForm_Agenda::entraEdicao()
{
    if (m_estado != Estado::Navegando) return true;
    if (m_registro.ident <= 0) return false;
    const bool p7 = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaOutroSetorMervot), false);
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade) && !p7 && !m_novaRegraPrazos) {
        const QString setor = SetorDaPasta(core::database(), m_registro.texto(s("Pasta")));
        if (setor != m_setorUsuario || m_registro.texto(s("Unidade")) != m_unidadeUsuario) {
            ui::error(s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu."));
            return false;
        }
    }
    if (m_registro.texto(s("Advogado_or")) != core::session().lawyerCode &&
        !ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false)) {
        ui::error(s("Voce não tem acesso para mudar dados de prazos colocados por outro usuario. Procure o usuario que "
                    "inseriu o prazo e peça a mudança"));
        return false;
    }
    m_estado = Estado::Editando;
    m_chaveCopia.clear();
    m_numeroSalvo = m_registro.ident;
    auditaRegistro(s("Alterar"));
    AjustaBotoesPorEstado();
    return true;
}

void TForm_Agenda::auditaRegistro(const QString& operacao)
{
    core::GravaSeg(s("TAgenda"), operacao, m_registro.ident > 0 ? QString::number(m_registro.ident) : QString(),
                   m_registro.texto(s("Advogado")), m_registro.texto(s("Pasta")), double(m_registro.valor(s("Status")).toInt()));
}

UsuarioPrazo TForm_Agenda::usuarioPrazo() const
{
    UsuarioPrazo u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    u.setor = m_setorUsuario;
    u.unidade = m_unidadeUsuario;
    u.novaRegraPrazos = m_novaRegraPrazos;
    u.acesso = [](const QString& codigo) { return !codigo.isEmpty() && ui_common::acessoPermitido(codigo, false); };
    return u;
}

OpcoesGravacao TForm_Agenda::opcoesGravacao()
{
    OpcoesGravacao o;
    o.instalacao = instalacao();
    o.serie = m_serie;
    o.chaveCopia = m_chaveCopia;
    o.obrigarCopia = parametro("ObrigarCopiaAdvPrazo");
    o.budgetHoras = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Budget_Horas"));
    o.statusCodMovs = m_registroPainel->statusCodMovs();
    o.faltasFormulario = ui_common::FaltasCamposObrigatorios(this, m_registroPainel->registro(), s("Prazos"));
    o.avisos = m_avisosGravacao;
    return o;
}

bool TForm_Agenda::prazoValido(const char* mensagem)
{
    const QString texto = m_registroPainel->prazoDigitado();
    if (!texto.isEmpty() && core::DataValida(texto, false, true) && texto.size() > 10 && core::TextoParaDataHora(texto))
        return true;
    ui::warning(s(mensagem));
    PageControl1->setCurrentIndex(1);
    m_registroPainel->focaPrazo();
    return false;
}

bool TForm_Agenda::salvaRegistro()
{
    if (m_estado == Estado::Navegando) return true;
    leCampos();
    m_registro.inserindo = m_estado == Estado::Inserindo;
    OpcoesGravacao opcoes = opcoesGravacao();
    RegistroPrazo r = m_registro;
    if (std::optional<FalhaGravacao> f = VerificaGravacaoPrazo(core::database(), r, usuarioPrazo(), opcoes)) {
        if (!f->mensagem.isEmpty()) {
            if (f->tipo == ui::PromptKind::Error)
                ui::error(f->mensagem);
            else
                ui::warning(f->mensagem);
        }
        if (f->abreCopias) SB_Advogado_CopiaClick();
        return false;
    }
    ResultadoGravacao g;
    try {
        g = GravaPrazo(core::database(), r, usuarioPrazo(), opcoes);
    } catch (const db::DbError& e) {
        ui::error(s("Não foi possível gravar o prazo.\r") + e.text());
        return false;
    }
    m_chaveCopia = g.chaveCopia;
    depoisDeSalvar(g.ident, r.inserindo);
    return true;
}

void TForm_Agenda::depoisDeSalvar(int ident, bool inserido)
{
    m_numeroSalvo = ident;
    // The row an opening appended to the listing was only a stand-in.
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    if (inserido) m_numerosCriados += (m_numerosCriados.isEmpty() ? QString() : s(",")) + QString::number(ident);
    m_estado = Estado::Navegando;
    posicionaSalvo(inserido);
    AjustaBotoesPorEstado();
}

// The grid after a save: brought up to date and focused on the saved number
// (or read again in place when it is listed); then the panel, its history
// lists and, when the grid shows nothing of what the listing holds, a new
// search as "&Procurar" makes it.
void TForm_Agenda::posicionaSalvo(bool novo)
{
    if (m_pesquisa->forcaAtualizacao() || novo || !m_listagem->isActive() || !m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        AtualizaListaPrazos(novo);
    } else {
        {
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
    }
    carregaRegistro(m_numeroSalvo);
    DSAgendaVDataChange();
    if (m_numeroSalvo > 0 && m_grid->gridModel()->rowCount() == 0 && m_listagem->isActive() &&
        m_listagem->locate(s("Ident"), m_numeroSalvo)) {
        btnProcurarClick();
        carregaRegistro(m_numeroSalvo);
        DSAgendaVDataChange();
    }
}

bool TForm_Agenda::salva()
{
    if (m_estado == Estado::Navegando) return true;
    if (!m_serie.repetir) return salvaRegistro();
    // The calculator's run: this entry and the ones that follow it.
    leCampos();
    m_registro.inserindo = m_estado == Estado::Inserindo;
    OpcoesGravacao opcoes = opcoesGravacao();
    const ResultadoSerie res = DuplicaAgendamento(core::database(), m_registro, usuarioPrazo(), opcoes, m_pedidoSerie,
                                                  core::Feriados::carrega(core::database()));
    m_serie = opcoes.serie;
    m_chaveCopia = opcoes.chaveCopia;
    for (int ident : res.idents)
        if (ident != m_registro.ident) m_numerosCriados += (m_numerosCriados.isEmpty() ? QString() : s(",")) + QString::number(ident);
    if (!res.completa) {
        if (res.falha && res.falha->formulario)
            ui::error(res.falha->mensagem);
        else if (res.falha && !res.falha->mensagem.isEmpty())
            ui::warning(res.falha->mensagem);
        ui::warning(s("A repetição foi interrompida: ") + QString::number(res.idents.size()) + s(" de ") +
                    QString::number(m_pedidoSerie.quantidade) + s(" prazo(s) gravado(s)."));
        if (res.idents.isEmpty()) return false;
    }
    m_estado = Estado::Navegando;
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    m_numeroSalvo = res.idents.isEmpty() ? 0 : res.idents.last();
    posicionaSalvo(true);
    AjustaBotoesPorEstado();
    return res.completa;
}

void TForm_Agenda::setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo)
{
    m_pedidoSerie = pedido;
    m_serie.repetir = pedido.quantidade > 0;
    m_serie.copiasACadaPrazo = copiasACadaPrazo;
}

void TForm_Agenda::DefineDataPrazoNovo(const QDateTime& quando)
{
    if (m_estado != Estado::Inserindo || !quando.isValid()) return;
    m_registroPainel->definePrazo(quando);
}

void TForm_Agenda::BtInsereClick()
{
    if (m_estado != Estado::Navegando) {
        if (!prazoValido("Data do prazo inválida!")) return;
        if (!salva()) return;
    }
    if (m_contexto.modo == QLatin1String("inserir")) {
        IniciaExt(m_contexto.cliente, m_contexto.advogado, m_contexto.pasta, m_contexto.modo, m_contexto.prazo,
                  m_contexto.movimentacao, m_contexto.indiceStatus, g_pastaEditavel ? 1 : 0);
        return;
    }
    novoRegistro({});
}

// A new entry with its defaults and the values the opening gave.
void TForm_Agenda::novoRegistro(const QVariantMap& valores)
{
    m_registro = RegistroPrazo();
    m_registro.inserindo = true;
    const QDateTime agora = QDateTime::currentDateTime();
    m_registro.valores = {{s("Status"), 0}, {s("Pasta"), QString()}, {s("Data"), agora}, {s("prazo_lido"), 0},
                          {s("Advogado_or"), core::session().lawyerCode},
                          {s("Prazo_Interm"), parametro("CheckConfCumprimento") ? 1 : 0}};
    if (!core::session().unit.isEmpty()) m_registro.define(s("Unidade"), core::session().unit);
    if (parametro("DefaultAvisarAntes"))
        m_registro.define(s("Aviso_dias"), core::datamGer().LeParametroInteiro(s("DefaultAvisarAntes")));
    if (const AjusteAgenda* aviso = AjusteDaAgenda(instalacao(), DiferencaAgenda::AvisoDiasPadrao))
        m_registro.define(s("Aviso_dias"), aviso->valor);
    for (auto it = valores.begin(); it != valores.end(); ++it) m_registro.define(it.key(), it.value());
    if (!(m_serie.repetir && !m_serie.primeiro && !m_serie.copiasACadaPrazo && !m_chaveCopia.isEmpty()))
        m_chaveCopia = NovaChaveCopia(core::session().userCode, agora);
    // The user's own lawyer is the inserter where the installation says so;
    // the list may be locked while that lawyer is in it.
    m_inseridoPorFixo = false;
    const bool advogadoNaLista = m_registroPainel->ofereceInseridoPor(core::session().lawyerCode);
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPeloUsuario)) {
        if (!advogadoNaLista) m_registro.define(s("Advogado_or"), QVariant());
        m_inseridoPorFixo = TemAjusteAgenda(instalacao(), DiferencaAgenda::InseridoPorFixo) && advogadoNaLista;
    }
    m_estado = Estado::Inserindo;
    mostraRegistro();
    AjustaBotoesPorEstado();
    PageControl1->setCurrentIndex(1);
    m_registroPainel->focaPasta();
}

bool TForm_Agenda::BTgravaClick()
{
    if (m_estado == Estado::Navegando) return true;
    if (!prazoValido("Data do prazo inválida !")) return false;
    const bool ok = salva();
    m_registroPainel->reiniciaCalendarioFatal();
    if (ok && m_numeroSalvo > 0) posiciona(m_numeroSalvo);
    return ok;
}

void TForm_Agenda::BtOkClick()
{
    if (m_estado != Estado::Navegando && !BTgravaClick()) return;
    fecha();
}

void TForm_Agenda::BTcancelClick()
{
    if (m_estado == Estado::Navegando) return;
    auditaRegistro(s("Alt.Cance"));
    m_estado = Estado::Navegando;
    if (m_listagem->state() == db::DataSetState::Insert) m_listagem->cancel();
    m_registroPainel->reiniciaCalendarioFatal();
    carregaRegistro(m_numeroSalvo > 0 ? m_numeroSalvo : (m_listagem->isActive() && !m_listagem->isEmpty()
                                                              ? m_listagem->value(s("Ident")).toInt()
                                                              : 0));
    DSAgendaVDataChange();
    AjustaBotoesPorEstado();
}

void TForm_Agenda::BtapagaClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty() || m_registro.ident <= 0) return;
    bool pode = false;
    if (const AjusteAgenda* grupoQueApaga = AjusteDaAgenda(instalacao(), DiferencaAgenda::GrupoApagaPrazo)) {
        QString grupo = GrupoDoAdvogado(core::database(), core::session().lawyerCode);
        if (grupo.isEmpty()) grupo = s("XX");
        pode = grupo == QString::number(grupoQueApaga->valor).rightJustified(2, QLatin1Char('0'));
    }
    if (!pode) {
        const QString codigo = TemAjusteAgenda(instalacao(), DiferencaAgenda::CodigoProprioApagaPrazo)
                                   ? QString::fromLatin1(core::access::AgendaApagaPrazoSarvek)
                                   : QString::fromLatin1(core::access::AgendaApagaPrazo);
        if (!ui_common::acessoPermitido(codigo, true)) return;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return;
    auditaRegistro(s("Apagar"));
    try {
        ServicoPrazos(core::database()).apaga(m_registro.ident);
    } catch (const db::DbError& e) {
        ui::error(s("Não foi possível apagar o prazo.\r") + e.text());
        return;
    }
    m_numeroSalvo = 0;
    Abre(m_incluiuInseridoPor);
}

void TForm_Agenda::SpeedButton4Click() { abreDono(OrigemDono::BotaoAbrePasta); }

void TForm_Agenda::SB_Advogado_CopiaClick()
{
    if (m_estado != Estado::Inserindo) return;
    if (m_chaveCopia.isEmpty()) m_chaveCopia = NovaChaveCopia(core::session().userCode, QDateTime::currentDateTime());
    TFrm_Agenda_Copia_Advogado_Add dialogo(m_chaveCopia, m_registroPainel->prazoPara(), window());
    dialogo.exec();
}

// The deadline calculator (its own subsystem) opens by name, once, and
// answers through its interface.
void TForm_Agenda::CalculadoraClick()
{
    if (!m_listagem->isActive() && m_estado == Estado::Navegando) return;
    ui_common::TelaCalcAgenda* calculadora = m_calculadora ? dynamic_cast<ui_common::TelaCalcAgenda*>(m_calculadora.data()) : nullptr;
    if (!calculadora) {
        m_calculadora = ui_common::createScreenWith(s("Tform_Calc_Agenda"), window(), calculadora);
        if (!m_calculadora) return;
    }
    leCampos();
    const std::optional<ui_common::EscolhaCalculoPrazo> e =
        calculadora->AbreExt(m_registroPainel->prazoPara(), m_registroPainel->nomePrazoPara(),
                             m_registro.valor(s("Data")).toDateTime(), m_registro.valor(s("Data_Prazo")).toDateTime());
    if (!e) return;
    if (m_estado == Estado::Navegando && !entraEdicao()) return;
    const std::optional<QDateTime> hora = core::TextoParaDataHora(m_horaPadrao);
    QDateTime prazo;
    if (!hora)
        prazo = e->quantidade > 0 ? e->baseCalculo : e->dataCalendario;
    else
        prazo = QDateTime(e->dataCalendario.date(), hora->time());
    if (prazo.isValid()) m_registroPainel->definePrazo(prazo);
    if (e->quantidade > 0) {
        m_pedidoSerie = PedidoSerie{e->quantidade, e->passo, e->tipoSoma};
        m_serie.repetir = e->duplicar;
        m_serie.copiasACadaPrazo = e->copiasACadaPrazo;
    }
}

void TForm_Agenda::AjustaBotoesPorEstado()
{
    const bool navegando = m_estado == Estado::Navegando;
    const bool temLinhas = m_listagem->isActive() && !m_listagem->isEmpty();
    PageControl1->setTabVisible(0, navegando);
    PageControl1->setTabVisible(2, navegando);
    EstadoPainelRegistro e;
    e.navegando = navegando;
    e.inserindo = m_estado == Estado::Inserindo;
    e.pastaEditavel = g_pastaEditavel;
    e.temLinhas = temLinhas;
    e.obsSempreEditavel = TemAjusteAgenda(instalacao(), DiferencaAgenda::ObsSempreEditavel);
    e.dataFixa = TemAjusteAgenda(instalacao(), DiferencaAgenda::DataInsercaoFixa);
    e.inseridoPorFixo = m_inseridoPorFixo;
    m_registroPainel->ajustaEstado(e);
    m_grid->setEnabled(navegando);
    AjustaPainelBackOffice();
    AjustaBotaoCopia();
    ajustaBotoesCopia();
    AplicaBloqueioProtocolo();
}

// --- back-office layout ---

namespace {
// The remembered controls: name and whether the state is "Visible" or "Enabled".
struct ControleMemorizado {
    const char* nome;
    bool visivel;
};
const ControleMemorizado kControlesMemorizados[] = {{"DBLookupComboBox7", false}, {"SB_LocalizaAdvPara", true},
                                                     {"chbCopiaPara", true},       {"DBCheckBox1", false},
                                                     {"DBRadioGroup1", false},     {"Btapaga", true}};
QString chaveMemoria(const ControleMemorizado& c) { return QString::fromLatin1(c.nome) + (c.visivel ? s(".Visible") : s(".Enabled")); }
} // namespace

// The states of the controls a back-office entry changes, as an ordinary
// entry leaves them, kept in the workstation settings (a control this
// version does not have is left out).
void TForm_Agenda::GuardaEstadoControles()
{
    if (!m_backOffice || m_registro.valor(s("BackOffice")).toInt() == 1) return;
    for (const ControleMemorizado& c : kControlesMemorizados) {
        auto* w = findChild<QWidget*>(s(c.nome));
        if (!w) continue;
        const bool estado = c.visivel ? !w->isHidden() : w->isEnabled();
        core::GravaConfigLocal(s("BackOfficeDeProvidencia"), chaveMemoria(c), estado ? s("True") : s("False"));
    }
}

bool TForm_Agenda::estadoMemorizado(const char* chave) const
{
    return core::LeConfigLocal(s("BackOfficeDeProvidencia"), s(chave)) == QLatin1String("True");
}

// Whether the focused entry's movement code, state or district differ from
// the last seen (which are then remembered).
bool TForm_Agenda::MudouLocalCorrespondente()
{
    QString uf, comarca;
    if (m_listagem->isActive() && !m_listagem->isEmpty()) {
        if (m_listagem->findField(s("UF"))) uf = m_listagem->value(s("UF")).toString();
        if (m_listagem->findField(s("Comarca"))) comarca = m_listagem->value(s("Comarca")).toString();
    }
    const QStringList local{m_registro.texto(s("CodMov")), uf, comarca};
    if (local == m_localCorrespondente) return false;
    m_localCorrespondente = local;
    return true;
}

void TForm_Agenda::AjustaPainelBackOffice()
{
    if (!m_backOffice) {
        AjustaBotoesBackOffice();
        return;
    }
    QCheckBox* copiaPara = chbCopiaPara;
    const bool ordemBackOffice = m_registro.valor(s("BackOffice")).toInt() == 1;
    const auto daListagem = [this](const char* campo) {
        return m_listagem->isActive() && !m_listagem->isEmpty() && m_listagem->findField(s(campo)) &&
                       m_listagem->value(s("Ident")).toInt() == m_registro.ident
                   ? m_listagem->value(s(campo))
                   : QVariant();
    };
    TravasBackOffice travas;
    if (ordemBackOffice) {
        FaixaBackOffice f;
        f.subStatusCodigo = m_registro.valor(s("SubStatus")).toInt();
        f.subStatus = daListagem("SubStatus_ext").toString();
        f.solicitante = daListagem("NomeAdvogadoSol").toString();
        const QVariant aceitar = daListagem("Prazo_Aceitar_Corresp");
        const QVariant cumprir = daListagem("Prazo_Cumprir_Corresp");
        f.horasAceitar = aceitar.isNull() ? 4 : aceitar.toInt();
        f.diasCumprir = cumprir.isNull() ? 1 : cumprir.toInt();
        m_registroPainel->mostraFaixaBackOffice(f);
        travas.prazoPara = travas.localizaPrazoPara = travas.confirmar = travas.status = false;
        if (copiaPara) {
            copiaPara->setVisible(false);
            copiaPara->setChecked(false);
        }
        travas.apagarVisivel = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false) &&
                               estadoMemorizado("Btapaga.Visible");
        m_registroPainel->aplicaTravas(travas);
        for (const char* nome : {"btnMarcarLido", "btnGlosar"})
            if (auto* b = findChild<QWidget*>(s(nome))) b->setEnabled(false);
        if (MudouLocalCorrespondente()) ListaCorrespondentes();
    } else {
        m_registroPainel->mostraFaixaBackOffice(std::nullopt);
        travas.prazoPara = estadoMemorizado("DBLookupComboBox7.Enabled");
        travas.localizaPrazoPara = estadoMemorizado("SB_LocalizaAdvPara.Visible");
        if (copiaPara) {
            copiaPara->setVisible(estadoMemorizado("chbCopiaPara.Visible"));
            if (copiaPara->isVisible() && copiaPara->isEnabled() && parametro("CopiaAdvMarcado")) copiaPara->setChecked(true);
        }
        travas.confirmarVisivel = travas.confirmar = estadoMemorizado("DBCheckBox1.Enabled");
        travas.status = estadoMemorizado("DBRadioGroup1.Enabled");
        travas.apagarVisivel = estadoMemorizado("Btapaga.Visible");
        m_registroPainel->aplicaTravas(travas);
    }
    // The user's component rules come last: they only hide or disable.
    QList<QWidget*> regidos = m_registroPainel->controlesBackOffice();
    if (copiaPara) regidos << copiaPara;
    for (QWidget* w : regidos) ui_common::AplicaRegraComponente(w, this);
    AjustaBotoesBackOffice();
}

void TForm_Agenda::AjustaBotaoCopia() { m_registroPainel->mostraBotaoCopias(m_estado == Estado::Inserindo); }

void TForm_Agenda::posiciona(int ident) { m_listagemPainel->posiciona(ident); }

// Brings the grid up to date: the search runs again when the focused entry
// has no number yet or "Forçar atualização no Grid" is checked (then the
// focus goes to the saved number, or to the row that followed the focused
// one); otherwise the rows are read again in place.
void TForm_Agenda::AtualizaListaPrazos(bool focoSemNumero)
{
    const bool forcar = m_pesquisa->forcaAtualizacao();
    if (!forcar && !focoSemNumero && m_listagem->isActive() && !m_listagem->isEmpty() &&
        m_listagem->value(s("Ident")).toInt() > 0) {
        {
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
        return;
    }
    int seguinte = 0;
    if (forcar && m_listagem->isActive() && !m_listagem->isEmpty()) {
        for (int linha = m_listagem->row() + 1; linha < m_listagem->recordCount() && seguinte == 0; ++linha)
            seguinte = db::RecordView(*m_listagem, linha).value(s("Ident")).toInt();
    }
    Abre(m_incluiuInseridoPor);
    if (m_listagem->isActive() && m_listagem->locate(s("Ident"), m_numeroSalvo))
        posiciona(m_numeroSalvo);
    else if (seguinte > 0) {
        m_numeroSalvo = seguinte;
        posiciona(seguinte);
    }
}

bool TForm_Agenda::FiltrarAdvogadosJaEmCopia(int ident, const QString& advogado)
{
    return agenda::FiltrarAdvogadosJaEmCopia(core::database(), ident, advogado);
}

// --- copy grid ---

void TForm_Agenda::ajustaBotoesCopia()
{
    m_painelCopias->ajustaBotoes(m_listagem->isActive() && !m_listagem->isEmpty());
    const bool editando = m_painelCopias->editando();
    PageControl1->setTabVisible(1, !editando);
    PageControl1->setTabVisible(0, !editando && m_estado == Estado::Navegando);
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
    PageControl1->addTab(m_pesquisa, s("Pesquisa"));
    PageControl1->addTab(montaDetalhes(), s("Detalhes"));
    PageControl1->addTab(montaCopias(), s("Com Cópia para:"));
    PageControl1->widget(0)->setObjectName(s("TabPesquisa"));
    PageControl1->widget(1)->setObjectName(s("TabDetalhes"));
    PageControl1->widget(2)->setObjectName(s("TabCopia"));
    raiz->addWidget(PageControl1);
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2) carregaCopias();
    });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::procurar, this, [this] { btnProcurarClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::limpar, this, [this] { btnLimparClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::salvarPesquisa, this, [this] { SalvarPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::excluirPesquisa, this, [this] { ExcluirPesquisaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaAgenda::statusMudou, this, [this] {
        if (m_listagemPainel) m_listagemPainel->refazFiltro();
    });
}


QWidget* TForm_Agenda::montaDetalhes()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    m_listagemPainel = new PainelListagemAgenda(pagina);
    m_listagem = m_listagemPainel->listagem();
    m_grid = m_listagemPainel->grid();
    l->addWidget(m_listagemPainel, 1);
    m_listagemPainel->setLinhaVisivel([this](const db::RecordView& r) {
        return LinhaVisivel(m_regraCliente, r.value(s("Cliente")), r.value(s("Ag_EOS")), r.value(s("Status")).toInt(),
                            m_pesquisa->statusMarcado(3), m_pesquisa->statusMarcado(1));
    });
    m_listagemPainel->setCorEstrategica(
        [this] { return m_corEstrategica.isEmpty() ? QColor() : CorEstrategica(m_corEstrategica); });
    m_listagem->afterScroll = [this](db::RecordSet&) { depoisDeRolar(); };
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
    // Compliance: the button, "Agora" and the date and time when not now.
    BitBtn1 = NovoBotaoAgenda(botoes, "BitBtn1", "&Cumprir Prazo", "Informa andamento/Cumpre prazo");
    CkAgora = new QCheckBox(s("Agora"));
    CkAgora->setObjectName(s("CkAgora"));
    CkAgora->setChecked(true);
    botoes->addWidget(CkAgora);
    MaskEdit1 = new QLineEdit;
    MaskEdit1->setObjectName(s("MaskEdit1"));
    MaskEdit1->setInputMask(s("99/99/0000 99:99;_"));
    MaskEdit1->setVisible(false);
    botoes->addWidget(MaskEdit1);
    btnMarcarLido = NovoBotaoAgenda(botoes, "btnMarcarLido", "Marcar como lido", "Marcar o prazo/Providencia como Em execucao/Lido");
    btnMarcarNaoLido = NovoBotaoAgenda(botoes, "btnMarcarNaoLido", "Marcar como Nâo Lido", "Marcar como Nâo Lido");
    btnMarcarNaoLido->setVisible(false);
    Btn_MultiPrazos = NovoBotaoAgenda(botoes, "Btn_MultiPrazos", "Delegar \\ Cumprir", "Delegar \\ Cumprir");
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(CkAgora, &QCheckBox::clicked, this, [this] { CkAgoraClick(); });
    ui::conecta(btnMarcarLido, &QPushButton::clicked, this, [this] { btnLidoClick(); });
    ui::conecta(btnMarcarNaoLido, &QPushButton::clicked, this, [this] { Btn_NaoLidoClick(); });
    ui::conecta(Btn_MultiPrazos, &QPushButton::clicked, this, [this] { Btn_MultiPrazosClick(); });
    // The grid takes the record panel's room, or gives it back.
    auto* expandeGrid = NovoBotaoAgenda(botoes, "btnExpandirGrid", "Expandir Grid de Prazos", "Expandir Grid de Prazos");
    ui::conecta(expandeGrid, &QPushButton::clicked, this, [this] {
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
    const RegistroPrazo& r = m_registro;
    const QString tipoOS = TipoOS(r.ident > 0 ? r.valor(s("Ag_EOS")) : QVariant());
    m_registroPainel->mostraTipoOS(tipoOS);
    m_historicos->carrega(r.ident);
    const bool acessoHistorico =
        ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaHistoricoProvidencia), false) ||
        (m_backOffice && r.valor(s("BackOffice")).toInt() == 1);
    const bool ordemServico = r.valor(s("Ag_EOS")).toInt() == 1;
    m_historicos->mostraProvidencia(acessoHistorico && r.ident > 0 && ordemServico);
    // Strategic folders colour the panel's captions of a deadline.
    const bool estrategico =
        !r.texto(s("Pasta")).isEmpty() &&
        PastaEstrategica(core::database(), r.texto(s("Pasta")));
    QColor cor;
    if (!m_corEstrategica.isEmpty() && r.ident > 0 && !ordemServico && estrategico) cor = CorEstrategica(m_corEstrategica);
    m_registroPainel->mostraEstrategico(estrategico, cor);
}

QWidget* TForm_Agenda::montaCopias()
{
    m_painelCopias = new PainelCopiasPrazo;
    m_painelCopias->setEntrada([this] {
        EntradaCopias e;
        e.ident = m_registro.ident;
        e.advogado = m_registro.texto(s("Advogado"));
        e.advogadoOr = m_registro.texto(s("Advogado_or"));
        e.unidade = m_registro.texto(s("Unidade"));
        e.pasta = m_registro.texto(s("Pasta"));
        e.setorUsuario = m_setorUsuario;
        e.unidadeUsuario = m_unidadeUsuario;
        e.novaRegraPrazos = m_novaRegraPrazos;
        e.instalacao = instalacao();
        return e;
    });
    connect(m_painelCopias, &PainelCopiasPrazo::edicaoMudou, this, [this] { ajustaBotoesCopia(); });
    connect(m_painelCopias, &PainelCopiasPrazo::copiasMudaram, this, [this] {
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
        for (QLabel* rotulo : findChildren<QLabel*>()) {
            if (rotulo->text() == QLatin1String("Tribunal")) rotulo->setText(s("Alvará"));
            else if (rotulo->text() == s("Número do Processo")) rotulo->setText(s("Nº Processo DNPM"));
        }
    }
    m_horaPadrao = core::datamGer().LeParametroTexto(s("HoraPadraoPrazos")).trimmed();
    if (!core::HoraValida(m_horaPadrao) || m_horaPadrao.isEmpty()) m_horaPadrao.clear();
    m_registroPainel->setHoraPadrao(m_horaPadrao);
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
    FormShow();
}

void TForm_Agenda::carregaListas()
{
    TDM_Agenda* dm = TDM_Agenda::instancia();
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
    m_corEstrategica.clear();
    if (parametro("CorProcessoEstrategico"))
        m_corEstrategica = core::datamGer().LeParametroTexto(s("CorProcessoEstrategico"));
    m_regraCliente = core::RegraPerfilCliente();
    // The user's profile rule on movement codes restricts the panel's list.
    const db::SqlCondition perfilCodMov = core::WherePerfilRegra(s("mov.Codigo"), core::TipoRegraPerfil(13));
    m_registroPainel->definePerfilCodMov(perfilCodMov);
    m_pesquisa->defineOpcoesGrade(LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ConsultaSimplificadaGrid"))),
                                  LeBooleanoLocal(core::LeConfigLocal(s("AGENDAS"), s("ForcaAtualizacaoGridTempoReal"))));
    if (m_pesquisa->gradeSimplificada()) AplicaGridSimplificado();
    m_pesquisa->ajustaStatusInicial();
}

void TForm_Agenda::preparaGrid(bool historicos)
{
    Q_UNUSED(historicos);
    if (m_layoutsRestaurados) return;
    ui_common::ConfiguraGrid(m_grid);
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


// --- entry operations ---

void TForm_Agenda::inicia()
{
    g_pastaEditavel = true;
    m_pesquisa->ajustaStatusInicial();
    preparaGrid(true);
    HabilitaOpcoesCumprirPrazo();
    ui_common::CarregaFiltrosPesquisa(this);
}


// The "checa" filters: open entries due up to today, copies included.
bool TForm_Agenda::escolheAdvogadoChecagem(const QString& advogado)
{
    if (advogado.isEmpty()) {
        fecha();
        return false;
    }
    m_pesquisa->selecionaPrazoPara(advogado);
    return true;
}


bool TForm_Agenda::IniciaExt(const QString& cliente, const QString& advogado, const QString& pasta, const QString& modo,
                             int prazo, int movimentacao, int indiceStatus, int chamador)
{
    preparaGrid(false);
    if (prazo > 0) m_numerosCriados = QString::number(prazo);
    g_pastaEditavel = chamador != 0;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->marcaStatusAbertura(indiceStatus, modo == QLatin1String("prazoPasta"));
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (!checa) {
        if (!advogado.isEmpty()) m_pesquisa->selecionaPrazoPara(advogado);
        if (!cliente.isEmpty()) m_pesquisa->defineCliente(cliente);
        Abre(false, modo);
    } else {
        m_pesquisa->filtrosChecagem();
        const bool semInseridoPor = TemAjusteAgenda(instalacao(), DiferencaAgenda::PendentesSemInseridoPor);
        if (core::ContaPrazosPendentes(advogado, !semInseridoPor) == 0) {
            fecha();
            return false;
        }
        if (!ui::confirm(s("Existem prazos vencendo ou vencidos. Deseja vê-los agora?"))) {
            fecha();
            return false;
        }
        if (!semInseridoPor) {
            m_pesquisa->periodoChecagem();
            Abre(true, modo);
        } else {
            Abre(false, modo);
        }
    }
    PageControl1->setCurrentIndex(1);
    if (modo == QLatin1String("inserir")) {
        m_contexto = Contexto{cliente, advogado, pasta, modo, prazo, movimentacao, indiceStatus};
        if (!m_listagem->isActive()) Abre(false, modo);
        if (m_listagem->isActive()) {
            m_listagem->append();
            m_listagem->setValue(s("Pasta"), pasta);
            m_listagem->setValue(s("Mov"), movimentacao);
            m_listagem->setValue(s("Advogado"), advogado.isEmpty() ? QVariant() : QVariant(advogado));
            const QString proprio = core::session().lawyerCode;
            m_listagem->setValue(s("Advogado_or"), proprio.isEmpty() ? QVariant() : QVariant(proprio));
            m_listagem->setValue(s("P_Cliente"), cliente.isEmpty() ? QVariant() : QVariant(cliente));
            if (TemAjusteAgenda(instalacao(), DiferencaAgenda::UnidadeRepassada) && !m_unidadeRepassada.isEmpty())
                m_listagem->setValue(s("Unidade"), m_unidadeRepassada);
            if (parametro("DescricaoMovPrazo") && movimentacao > 0) {
                const QVariant d = DescricaoDaMovimentacao(core::database(), movimentacao);
                if (!d.isNull()) m_listagem->setValue(s("Obs"), d);
            }
        }
        QVariantMap valores;
        for (const char* c : {"Pasta", "Mov", "Advogado", "P_Cliente", "Unidade", "Obs"})
            if (m_listagem->isActive() && m_listagem->state() == db::DataSetState::Insert && !m_listagem->value(s(c)).isNull())
                valores.insert(s(c), m_listagem->value(s(c)));
        if (valores.value(s("Mov")).toInt() <= 0) valores.remove(s("Mov"));
        novoRegistro(valores);
    }
    HabilitaOpcoesCumprirPrazo();
    return true;
}

bool TForm_Agenda::IniciaExtGorsk(const QString& advogado, const QString& pasta, const QString& modo, int prazo, int movimentacao)
{
    preparaGrid(false);
    g_pastaEditavel = false;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->ajustaStatusInicial();
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (checa) {
        m_pesquisa->filtrosChecagem();
        Abre(true, modo);
    }
    PageControl1->setCurrentIndex(1);
    HabilitaOpcoesCumprirPrazo();
    return true;
}

void TForm_Agenda::LimpaFiltros(bool manterLimpo)
{
    ui_common::LimpaFiltrosPesquisa(this, s("PanelFiltros"));
    // The date ranges start again from today (an emptied date is no date).
    for (QDateEdit* d : findChildren<QDateEdit*>()) d->setDate(QDate::currentDate());
    m_pesquisa->limpa();
    if (!manterLimpo) ui_common::CarregaFiltrosPesquisa(this);
}

// --- filters ---




FiltroAgenda TForm_Agenda::filtroAtual(bool incluiInseridoPor) const
{
    FiltroAgenda f;
    m_pesquisa->preencheFiltro(f);
    f.numerosCriados = m_numerosCriados;
    f.usaNovaDistribuicao = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    f.incluiInseridoPor = incluiInseridoPor;
    // Record security keeps the deadlines of the folders the user may see;
    // the profile's client rule keeps its clients.
    const db::SqlCondition visiveis = core::CondicaoVisibilidadePastas(s("SP"));
    if (!visiveis.isEmpty())
        f.seguranca = PrazosDasPastasVisiveis(visiveis);
    if (const auto regra = core::RegraPerfilCliente()) {
        QVariantList codigos;
        for (const QString& c : regra->codigos) codigos << c;
        const db::SqlCondition lista = db::SqlCondition::in(s("Cliente"), codigos);
        f.regraCliente = regra->negada ? lista.negated() : lista;
    }
    f.obsSemEspaco = m_grid->columnByField(s("ObsSemEspaco")) >= 0 &&
                     m_grid->column(m_grid->columnByField(s("ObsSemEspaco"))).visible;
    return f;
}

// --- the search ---

void TForm_Agenda::Abre(bool incluiInseridoPor, const QString& modo)
{
    Q_UNUSED(modo);
    m_listagem->close();
    const PesquisaAgenda p = MontaPesquisaAgenda(filtroAtual(incluiInseridoPor), core::database().dialect());
    if (!p.erro.isEmpty()) {
        ui::warning(p.erro);
        return;
    }
    m_incluiuInseridoPor = p.incluiuInseridoPor;
    m_listagem->setDatabase(core::database());
    m_listagem->setSql(p.sql);
    m_listagem->clearParams();
    for (auto it = p.params.begin(); it != p.params.end(); ++it) m_listagem->setParam(it.key(), it.value());
    try {
        m_listagem->open();
    } catch (const db::DbError& e) {
        ui::warning(s("Ocorreu alguma falha ao carregar a lista de registros.\r") + e.text());
        core::GravaLog({}, {}, e.text());
    }
    m_listagemPainel->refazFiltro();
    if (m_listagem->isActive() && m_listagem->recordCount() > 0) {
        // Positioning: the saved number, its neighbours, else the first row.
        bool achou = false;
        if (m_numeroSalvo > 0)
            for (int n : {m_numeroSalvo, m_numeroSalvo + 1, m_numeroSalvo - 1})
                if ((achou = m_listagem->locate(s("Ident"), n))) break;
        if (!achou) m_listagem->first();
        m_numeroSalvo = m_listagem->value(s("Ident")).toInt();
        m_listagemPainel->focaLinhaAtual();
    }
    atualizaContagem();
    depoisDeRolar();
}

void TForm_Agenda::AplicaGridSimplificado()
{
    const bool simples = m_pesquisa->gradeSimplificada();
    m_grid->setFooterVisible(!simples);
}

void TForm_Agenda::atualizaContagem()
{
    const int n = m_pesquisa->gradeSimplificada() || !m_listagem->isActive() ? m_listagem->recordCount()
                                                                             : m_grid->gridModel()->recordCount();
    m_contagem->setText(QString::number(m_listagem->isActive() ? n : 0));
}

void TForm_Agenda::depoisDeRolar()
{
    if (m_estado == Estado::Navegando && !m_mostrando) {
        const int ident = m_listagem->isActive() && !m_listagem->isEmpty() ? m_listagem->value(s("Ident")).toInt() : 0;
        if (ident != m_registro.ident) {
            carregaRegistro(ident);
            carregaCopias();
            AjustaPainelBackOffice();
            DSAgendaVDataChange();
        }
        ajustaBotoesCopia();
        m_registroPainel->habilitaApagar(ident > 0);
        AplicaBloqueioProtocolo();
    }
    // The read-mark and gloss buttons arrive with compliance and the back
    // office; their state is worked out here for the focused entry.
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    EntradaLeitura e;
    e.status = m_listagem->value(s("Status")).toInt();
    e.agEos = m_listagem->value(s("Ag_EOS")).toInt();
    e.advogado = m_listagem->value(s("Advogado")).toString();
    e.advogadoOr = m_listagem->value(s("Advogado_or")).toString();
    e.lido = m_listagem->value(s("prazo_lido")).toInt() != 0;
    e.execucao = m_listagem->value(s("Ag_StatusExecucao")).toString();
    e.advogadoUsuario = core::session().lawyerCode;
    e.acessoGlosa = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministradorGlosa), false);
    e.administrador = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false);
    e.marcarNaoLido = parametro("MarcarPrazoNaoLido");
    const BotoesLeitura b = EstadoBotoesLeitura(e, {});
    const auto aplica = [this](const char* nome, bool visivel, bool habilitado) {
        if (auto* w = findChild<QAbstractButton*>(s(nome))) {
            w->setVisible(visivel);
            w->setEnabled(habilitado);
        }
    };
    aplica("btnMarcarLido", b.lidoVisivel, b.lidoHabilitado);
    aplica("btnMarcarNaoLido", b.naoLidoVisivel, b.naoLidoHabilitado);
    // "Glosar Providência" follows the focused entry (a back-office order
    // keeps it disabled).
    btnGlosar->setEnabled(b.glosarHabilitado && !(m_backOffice && m_listagem->value(s("BackOffice")).toInt() == 1));
    ui_common::AplicaRegraComponente(btnGlosar, this);
}

void TForm_Agenda::alertaMovimentacaoExcluida()
{
    if (!parametro("AlertaMovExcluida") || m_listagem->isEditing() || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int mov = m_listagem->value(s("Mov")).toInt();
    if (mov <= 0) {
        m_ultimaMovChecada.clear();
        return;
    }
    if (m_ultimaMovChecada == QString::number(mov)) return;
    m_ultimaMovChecada = QString::number(mov);
    try {
        if (!MovimentacaoExiste(core::database(), mov))
            ui::warning(s("A movimentação desse prazo foi excluída!"));
    } catch (const db::DbError&) {
    }
}

void TForm_Agenda::carregaCopias()
{
    const bool temLinha = m_listagem->isActive() && !m_listagem->isEmpty();
    m_painelCopias->carrega(temLinha ? m_listagem->value(s("Ident")) : QVariant());
}

// The owner record opens by screen name; a screen not in this version
// tells the user so.
void TForm_Agenda::abreDono(OrigemDono origem)
{
    if (m_abrindoDono || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    m_abrindoDono = true;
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
    ui_common::MostraTexto(m_listagem->value(campo).toString(), f ? f->displayLabel() : campo, this);
}


// --- buttons ---

void TForm_Agenda::btnProcurarClick()
{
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
    if (m_listagem->isEditing()) m_listagem->cancel();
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
    if (e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_S || e->key() == Qt::Key_R)) {
        ui::executa(this, [&] {
            if (e->key() == Qt::Key_S) {
                if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de prazos ?"), s("ATENÇÃO")))
                    ui_common::GravaLayoutGrid(this, m_grid);
            } else if (ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !"),
                                   s("ATENÇÃO"))) {
                ui_common::LimpaLayoutGrid(this, m_grid);
                ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
            }
        });
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QTreeView*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Agenda::closeEvent(QCloseEvent* e)
{
    ui::executa(this, [this] {
        if (m_layoutAlterado && !m_fechando &&
            ui::confirm(s("O sistema identificou que a ordem das colunas do grid foi alterada, deseja salvar esta ordem ?"),
                        s("** ATENÇÃO **"), ui::PromptKind::Warning))
            ui_common::GravaLayoutGrid(this, m_grid);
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
    m_fechando = true;
    if (g_instancia == this) g_instancia = nullptr;
    // Inside an MDI sub-window the sub-window closes (and frees) the screen.
    if (QWidget* p = parentWidget(); p && p->inherits("QMdiSubWindow"))
        p->close();
    else
        close();
}

// --- compliance and read marks ---

void TForm_Agenda::CkAgoraClick() { MaskEdit1->setVisible(!CkAgora->isChecked()); }

QString TForm_Agenda::CampoDataBackOffice() const { return agenda::CampoDataBackOffice(m_pesquisa->tipoDataFluxo()); }

void TForm_Agenda::BitBtn1Click()
{
    const auto reabilita = [this] {
        BitBtn1->setEnabled(true);
        Btn_MultiPrazos->setEnabled(true);
    };
    const bool temLinhas = m_listagem->isActive() && !m_listagem->isEmpty();
    if (parametro("ConfirmacaoCumprirPrazo") && temLinhas) {
        const int status = m_listagem->value(s("Status")).toInt();
        if (status == 0 && !ui::confirm(s("Deseja realmente cumprir o prazo?"))) {
            reabilita();
            return;
        }
        if (status == 2 && m_listagem->value(s("Prazo_Interm")).toInt() != 0 &&
            !ui::confirm(s("Deseja realmente confirmar o cumprimento do prazo?")))
            return;
    }
    if (!temLinhas) return;
    QDateTime data;
    if (!CkAgora->isChecked()) {
        if (!core::AvisaDataInvalida(MaskEdit1->text())) {
            MaskEdit1->setFocus();
            return;
        }
        data = core::TextoParaDataHora(MaskEdit1->text()).value_or(QDateTime());
    }
    const int ident = m_listagem->value(s("Ident")).toInt();
    m_numeroSalvo = ident;
    const QString codMov = m_listagem->value(s("CodMov")).toString();
    const QString pasta = m_listagem->value(s("Pasta")).toString().trimmed();
    const QString obs = m_listagem->value(s("Obs")).toString();
    const QString advogado = m_listagem->value(s("Advogado")).toString();
    const int agEos = m_listagem->value(s("Ag_EOS")).toInt();
    const int posicao = m_listagemPainel->posicaoAtual();

    OpcoesCumprimento o;
    o.instalacao = instalacao();
    o.usuario = usuarioPrazo();
    o.interacao = m_interacaoCumprimento;
    if (!o.interacao.dialogo)
        o.interacao.dialogo = [this](const DialogoCumprimento& d) { return TForm_LiberaAgenda::escolhe(this, d); };
    if (!o.interacao.textoMovimentacao)
        o.interacao.textoMovimentacao = [this](const QString& titulo, const QString& pergunta) {
            return TForm_LiberaAgenda::perguntaTexto(this, titulo, pergunta);
        };
    BitBtn1->setEnabled(false);
    Btn_MultiPrazos->setEnabled(false);
    ResultadoCumprimento r;
    try {
        r = CumprePrazo(core::database(), EntradaCumprimento{ident, codMov, false, data}, o);
    } catch (...) {
        reabilita();
        throw;
    }
    reabilita();
    {
        const QScopedValueRollback<bool> suspenso(m_mostrando, true);
        m_listagem->refresh();
    }
    if (r.cumprido) {
        posiciona(ident);
        QString obsAtual = obs;
        if (!m_listagem->isActive() || m_listagem->isEmpty() || m_listagem->value(s("Ident")).toInt() != ident)
            obsAtual = ObsDoPrazo(core::database(), ident);
        MovimentacaoAposCumprimento(this, r, PrazoCumprido{ident, codMov, pasta, obsAtual, advogado, agEos, CkAgora->isChecked()},
                                    m_exibeLancamento);
    }
    atualizaGridAposCumprimento(r.novoStatus, posicao);
    MaskEdit1->clear();
    const bool semLinhas = !m_listagem->isActive() || m_listagemPainel->linhasVisiveis() == 0;
    m_historicos->carrega(semLinhas ? ident : m_listagem->value(s("Ident")).toInt());
    if (semLinhas && PrazoExiste(core::database(), ident))
        btnProcurarClick();
}

// After a compliance: the list is searched again, or (a closed deadline
// that the status filter hides) the rows are read again and, with more
// than 20 rows, the focus goes to the row that followed it.
void TForm_Agenda::atualizaGridAposCumprimento(int novoStatus, int posicao)
{
    const bool todosOuInativos =
        m_pesquisa->statusMarcado(3) || m_pesquisa->statusMarcado(1);
    if (todosOuInativos || novoStatus != 1) {
        AtualizaListaPrazos();
        return;
    }
    m_listagemPainel->refazFiltro();
    const int linhas = m_listagemPainel->linhasVisiveis();
    if (linhas <= 20 || posicao < 0) {
        AtualizaListaPrazos();
        return;
    }
    const int alvo = m_listagemPainel->identNaPosicao(std::min(posicao, linhas - 1));
    if (alvo == 0) return;
    m_numeroSalvo = alvo;
    posiciona(m_numeroSalvo);
}

void TForm_Agenda::btnLidoClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int ident = m_listagem->value(s("Ident")).toInt();
    if (auto* glosar = findChild<QAbstractButton*>(s("btnGlosar"));
        glosar && glosar->isEnabled() && m_listagem->value(s("BackOffice")).toInt() != 0)
        return;
    if (ident <= 0) return;
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, true, usuarioPrazo(), instalacao())) {
        ui::error(*erro);
        return;
    }
    btnProcurarClick();
    m_numeroSalvo = ident;
    posiciona(ident);
}

void TForm_Agenda::Btn_NaoLidoClick()
{
    if (!parametro("MarcarPrazoNaoLido") || !m_listagem->isActive() || m_listagem->isEmpty() ||
        m_listagem->value(s("prazo_lido")).toInt() == 0)
        return;
    const int ident = m_listagem->value(s("Ident")).toInt();
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, false, usuarioPrazo(), instalacao())) {
        ui::error(*erro);
        return;
    }
    btnMarcarLido->setVisible(true);
    btnMarcarNaoLido->setVisible(false);
    btnMarcarNaoLido->setEnabled(false);
    btnProcurarClick();
    m_numeroSalvo = ident;
    posiciona(ident);
}

// The bulk dialog with the numbers the grid shows.
void TForm_Agenda::Btn_MultiPrazosClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int atual = m_listagem->value(s("Ident")).toInt();
    QList<int> numeros;
    {
        const QScopedValueRollback<bool> suspenso(m_mostrando, true);
        numeros = m_listagemPainel->identsVisiveis();
    }
    auto* tela = new TFrm_Agenda_MultiSelecao(this);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    if (!tela->Abre(numeros)) {
        delete tela;
        return;
    }
    ui_common::showModal(tela);
    Abre(m_incluiuInseridoPor);
    m_numeroSalvo = atual;
    posiciona(atual);
}

} // namespace lavrix::agenda
