#include "expenses/screens/tform_debite.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contasidentificadoras.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "expenses/data/debites.h"
#include "expenses/data/pastadebite.h"
#include "expenses/data/registrodebites.h"
#include "expenses/rules/debite.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/painelcontroledebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_revisadb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QShowEvent>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

QPointer<TForm_Debite>& telaDebiteAberta()
{
    static QPointer<TForm_Debite> t;
    return t;
}

QPushButton* botaoTelaDebite(QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

bool acessoDebite(const char* codigo) { return core::VerificaAcesso(s(codigo), false); }

} // namespace

TForm_Debite* TForm_Debite::aberta() { return telaDebiteAberta().data(); }

TForm_Debite::TForm_Debite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Debite"));
    setWindowTitle(s("Debites"));
    setAttribute(Qt::WA_DeleteOnClose);
    telaDebiteAberta() = this;
    db::Database base = core::database();
    PreparaRegistroDebites(m_registro, base);
    m_registro.setReadOnly(false);

    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    pesquisa = new PainelPesquisaDebite(PageControl1);
    dados = new PainelDadosDebite(&m_registro, PageControl1);
    controle = new PainelControleDebite(&m_registro, PageControl1);
    PageControl1->addTab(pesquisa, s("Pesquisa"));
    PageControl1->addTab(dados, s("Dados"));
    PageControl1->addTab(controle, s("Controle"));
    v->addWidget(PageControl1, 2);
    grdDebites = new ui_common::Grid(this);
    grdDebites->setObjectName(s("grdDebites"));
    v->addWidget(grdDebites, 1);
    v->addWidget(montaBotoes());

    // Creation: the edit button, the rights and profile, the lists.
    core::TDatam_Ger& dm = core::datamGer();
    m_confirmaEdicao = dm.sistemaLogico(s("Confirma_edicao_debite")) || dm.LeParametroLogico(s("UsaRateioUCusteio"));
    BtEditar->setVisible(m_confirmaEdicao);
    DireitosTelaDebite d;
    d.instalacao = dm.instalacao();
    d.layoutIntegracao = dm.LeParametroLogico(s("DebiteCabIntegracao"));
    d.todosStatus = acessoDebite(core::access::StatusDebiteTodos);
    d.statusRestrito = acessoDebite(core::access::StatusDebiteRestrito);
    d.valoresCliente = acessoDebite(core::access::DebiteValoresCliente);
    d.filtroValorCliente = acessoDebite(core::access::DebiteFiltroValorCliente);
    d.statusFatura = acessoDebite(core::access::DebiteStatusFatura);
    d.revisar = acessoDebite(core::access::DebiteRevisar);
    d.setorQuillon = acessoDebite(core::access::DebiteSetorQuillon);
    d.bloquearPagoAoAdv = dm.LeParametroLogico(s("BloquearCampoPagoAoAdv"));
    d.todasUnidades = core::session().allUnits;
    m_layout = LayoutDaTelaDebite(d);
    dados->aplicaLayout(m_layout);
    controle->aplicaLayout(m_layout);
    dados->preencheSetores(SetoresDebite(base, dm.LeParametroLogico(s("OrdenacaoSetorCustoPorDescrica"))));
    QList<QPair<int, QString>> status;
    for (const core::StatusDebite& st : dm.statusDebite())
        if (st.visivel) status << qMakePair(st.codigo.toInt(), st.descricao);
    pesquisa->preencheStatus(status);
    m_canceladoVisivel = false;
    for (const auto& st : status)
        if (st.second == s("Cancelado")) m_canceladoVisivel = true;
    PageControl1->setCurrentWidget(pesquisa);

    ui_common::bindGrid(grdDebites, &m_registro,
                        {{s("Numero"), s("Número"), 70},
                         {s("Data"), s("Data"), 90},
                         {s("Advogado"), m_layout.legendaAdvogado, 90},
                         {s("Cliente"), m_layout.legendaCliente, 90},
                         {s("Pasta"), s("Pasta"), 100},
                         {s("TipoDeb"), m_layout.legendaTipo, 80},
                         {s("Valor_Adv"), s("Valor"), 90},
                         {s("Obs"), s("Descrição"), 240}});

    ui::conecta(pesquisa->BtProcura, &QPushButton::clicked, this, [this] { procuraClick(); });
    connect(&m_registro, &db::RecordSet::stateChanged, this, [this] { estadoMudou(); });
    connect(&m_registro, &db::RecordSet::currentChanged, this, [this] { registroMudou(); });
    connect(dados, &PainelDadosDebite::naoCobrarMudou, this, [this](bool marcado) { reageNaoCobrar(marcado); });
    ui::conecta(dados, &PainelDadosDebite::pastaDigitada, this, [this] { pastaDigitada(); });
    ui::conecta(dados, &PainelDadosDebite::clienteSaiu, this, [this] { clienteSaiu(); });
    ui::conecta(dados, &PainelDadosDebite::advogadoSaiu, this, [this] { advogadoSaiu(false); });
    ui::conecta(dados, &PainelDadosDebite::advServSaiu, this, [this] { advogadoSaiu(true); });
    ui::conecta(dados, &PainelDadosDebite::contaSaiu, this, [this] { contaSaiu(); });
    ui_common::AplicaRegrasTela(this);
    estadoMudou();
    resize(1000, 700);
}

TForm_Debite::~TForm_Debite()
{
    if (m_avisos.fechada) m_avisos.fechada();
    if (telaDebiteAberta() == this) telaDebiteAberta() = nullptr;
}

QWidget* TForm_Debite::montaBotoes()
{
    pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(s("pnlBotoes"));
    auto* h = new QHBoxLayout(pnlBotoes);
    BtOk = botaoTelaDebite(pnlBotoes, "BtOk", s("&OK"));
    BtCancelar = botaoTelaDebite(pnlBotoes, "BtCancelar", s("&Cancelar"));
    BtGravar = botaoTelaDebite(pnlBotoes, "BtGravar", s("&Gravar"));
    BtInserir = botaoTelaDebite(pnlBotoes, "BtInserir", s("&Inserir"));
    BtApagar = botaoTelaDebite(pnlBotoes, "BtApagar", s("&Apagar"));
    BtEditar = botaoTelaDebite(pnlBotoes, "BtEditar", s("&Editar"));
    BtCancelarDebite = botaoTelaDebite(pnlBotoes, "BtCancelarDebite", s("Cancelar Debite"));
    BtAguardDocumento = botaoTelaDebite(pnlBotoes, "BtAguardDocumento", s("Aguard.Documento"));
    BtListagem = botaoTelaDebite(pnlBotoes, "BtListagem", s("Listagem"));
    BtDebite = botaoTelaDebite(pnlBotoes, "BtDebite", s("Debite"));
    BtGED = botaoTelaDebite(pnlBotoes, "BtGED", s("GED"));
    BtRevisar = botaoTelaDebite(pnlBotoes, "BtRevisar", s("Revisar"));
    for (QPushButton* b : {BtOk, BtCancelar, BtGravar, BtInserir, BtApagar, BtEditar, BtCancelarDebite, BtAguardDocumento,
                           BtListagem, BtDebite, BtGED, BtRevisar})
        h->addWidget(b);
    h->addStretch();
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { okClick(); });
    ui::conecta(BtCancelar, &QPushButton::clicked, this, [this] { cancelarClick(); });
    ui::conecta(BtGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(BtInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(BtApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(BtEditar, &QPushButton::clicked, this, [this] { editarClick(); });
    ui::conecta(BtRevisar, &QPushButton::clicked, this, [this] { revisarClick(); });
    ui::conecta(BtDebite, &QPushButton::clicked, this, [this] {
        if (ui_common::linhasSelecionadas(grdDebites).isEmpty()) return;
        ui_common::tellNotAvailable();
    });
    for (QPushButton* b : {BtCancelarDebite, BtAguardDocumento, BtListagem, BtGED})
        ui::conecta(b, &QPushButton::clicked, this, [] { ui_common::tellNotAvailable(); });
    return pnlBotoes;
}

// ---------------------------------------------------------------- entries

void TForm_Debite::inicia()
{
    core::TDatam_Ger& dm = core::datamGer();
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(dm.instalacao());
    pesquisa->edtAdvogado->setEnabled(m_layout.filtroAdvogado);
    pesquisa->cbStatus->setEnabled(m_layout.listaStatus);
    // Users restricted to their own lawyer, and Mervot's users of every status.
    if (m_layout.advogadoProprio || (perfil.advogadoProprioNoFiltro && m_layout.escolhaTipo))
        pesquisa->edtAdvogado->setText(core::session().lawyerCode);
    pesquisa->cbStatus->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    if (perfil.periodoSeteDias || m_chamadaPasta) {
        pesquisa->definePeriodo(hoje.addDays(-7), hoje);
    } else if (dm.LeParametroLogico(s("DataInicialPorQtdDias"))) {
        const QDate de = QDate::fromString(core::DataInicioPesquisa(dm.LeParametroInteiro(s("DataInicialPorQtdDias"))),
                                           s("dd/MM/yyyy"));
        pesquisa->definePeriodo(de, hoje);
    } else {
        pesquisa->definePeriodo(QDate(hoje.year(), hoje.month(), 1), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    }
    db::Database base = m_registro.database();
    m_advogados = AdvogadosDebite(base);
    abreext();
    habilitaAbaRegistro();
    show();
}

void TForm_Debite::abreext()
{
    if (core::datamGer().sistemaLogico(s("Seg_Alta"))) pesquisa->edtNumero->setText(s("999887743"));
    procuraClick();
    pesquisa->edtNumero->clear();
}

void TForm_Debite::procuraClick()
{
    AbreRegistroDebites(m_registro, pesquisa->filtro());
    estadoMudou();
    registroMudou();
}

void TForm_Debite::salvaSeEditando()
{
    if (m_registro.isEditing()) gravarClick();
}

void TForm_Debite::iniciaPasta(const ui_common::EntradaDebitePasta& e)
{
    m_chamadaPasta = true;
    m_ufEntrada = e.uf;
    m_cidadeEntrada = e.cidade;
    inicia();
    salvaSeEditando();
    novoRegistro();
    dados->liberaPasta(false);
    if (!e.advogado.isEmpty()) m_registro.setValue(s("Advogado"), e.advogado);
    m_registro.setValue(s("Pasta"), e.pasta);
    if (!e.obs.isEmpty()) m_registro.setValue(s("Obs"), e.obs);
    if (e.data.isValid()) m_registro.setValue(s("Data"), e.data.startOfDay());
    m_registro.setValue(s("Cliente"), e.cliente);
    if (e.movimentacao > 0) m_registro.setValue(s("Mov"), e.movimentacao);
    if (!e.setor.isEmpty()) m_registro.setValue(s("Setor"), e.setor);
    if (!e.conta.isEmpty()) m_registro.setValue(s("PRConta"), e.conta);
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(dados);
    dados->lblAviso->clear();
    dados->edtData->setFocus();
    m_chamadaPasta = false;
}

void TForm_Debite::iniciaCont_Cli(const ui_common::LancamentoDeContato& l)
{
    inicia();
    salvaSeEditando();
    novoRegistro();
    dados->liberaPasta(false);
    m_registro.setValue(s("Advogado"), l.advogado);
    m_registro.setValue(s("Pasta"), l.pasta);
    if (!l.texto.isEmpty()) m_registro.setValue(s("Obs"), l.texto);
    if (l.data.isValid()) m_registro.setValue(s("Data"), l.data.startOfDay());
    m_registro.setValue(s("Cliente"), l.cliente);
    if (l.idContato > 0) m_registro.setValue(s("Id_Cont"), l.idContato);
    dados->chkNaoCobrar->setChecked(true); // its reaction: status 2 and the history line
    m_registro.setValue(s("Status"), 2);
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(dados);
    dados->lblAviso->clear();
    dados->edtData->setFocus();
    dados->liberaPasta(true);
}

void TForm_Debite::ProcuraDebite(int numero)
{
    pesquisa->edtNumero->setText(s("-1"));
    inicia();
    pesquisa->edtNumero->setText(QString::number(numero));
    pesquisa->cbStatus->setCurrentIndex(pesquisa->cbStatus->count() - 1);
    pesquisa->chkUsarDatas->setChecked(false);
    procuraClick();
    if (!m_registro.isEmpty()) PageControl1->setCurrentWidget(dados);
}

void TForm_Debite::marcaObrigatorio(const core::AvisosAcompanhamento& avisos)
{
    m_avisos = avisos;
    m_modo = ModoDebiteObrigatorio::Aguardando;
    m_pastaObrigatoria = texto(m_registro.value(s("Pasta")));
    m_movObrigatoria = m_registro.value(s("Mov")).toInt();
}

// ---------------------------------------------------------------- new record

void TForm_Debite::novoRegistro()
{
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    ContextoNovoDebite c;
    c.instalacao = dm.instalacao();
    c.login = sessao.userCode;
    c.advogadoUsuario = sessao.lawyerCode;
    c.unidadeUsuario = sessao.unit;
    c.todasUnidades = sessao.allUnits;
    c.advogados = m_advogados;
    c.utilizaSetorPastaNoDebite = dm.LeParametroLogico(s("UtilizaSetorPastaNoDebite"));
    c.levarIdentCliParaDebite = dm.LeParametroLogico(s("LevarIdentCliParaDebite"));
    c.pesquisarCtaIdentAntesCliente = dm.LeParametroLogico(s("PesquisarCtaIdentAntesCliente"));
    c.fichaTempoSimplificada = dm.sistemaLogico(s("FichaTempoSimplificada"));
    c.memoria = sessaoDebite().ultimo;
    c.uf = m_ufEntrada;
    c.cidade = m_cidadeEntrada;
    c.agora = QDateTime::currentDateTime();
    const RegistroNovoDebite r = PreparaNovoDebite(c);
    if (!m_registro.isActive()) m_registro.open();
    m_registro.append();
    const auto poe = [this](const char* campo, const QVariant& v) { m_registro.setValue(s(campo), v); };
    poe("DebPago", r.debPago);
    poe("Quantidade", r.quantidade.toVariant());
    poe("Data", r.data.startOfDay());
    poe("Tipo", r.tipo);
    poe("Revisado_DB", r.revisado ? 1 : 0);
    poe("Status", r.status);
    const auto texto_ = [&poe](const char* campo, const QString& v) {
        if (!v.isEmpty()) poe(campo, v);
    };
    texto_("Unidade", r.unidade);
    texto_("Advogado", r.advogado);
    texto_("Setor", r.setor);
    texto_("UF", r.uf);
    if (r.cidade != -1) poe("DBT_CPT_ID", r.cidade);
    if (r.valoresAdvZerados) {
        poe("ValorUnitario_Adv", 0);
        poe("Valor_Adv", 0);
    }
    texto_("Cliente", r.cliente);
    texto_("TipoDeb", r.tipoDeb);
    texto_("Obs", r.obs);
    texto_("Hist", r.hist);
    texto_("Usuario", r.usuario);
    dados->mostraNaoCobrar(false);
}

bool TForm_Debite::inserindo() const { return m_registro.state() == db::DataSetState::Insert; }

// ---------------------------------------------------------------- buttons

void TForm_Debite::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

void TForm_Debite::okClick()
{
    if (m_registro.isEditing() && !gravarClick()) return;
    close();
}

bool TForm_Debite::gravarClick()
{
    const QDate data = m_registro.fieldByName(s("Data")).asDate();
    if (!data.isValid() || data < QDate(1900, 1, 1)) {
        ui::warning(s("Data do debite inválida !"));
        dados->edtData->setFocus();
        return false;
    }
    if (!m_registro.isEditing()) return true;
    const bool novo = inserindo();
    sessaoDebite().novoRegistro = novo;
    if (novo) {
        core::DefineChaveGravacao(m_registro, s("Numero"));
        MemoriaUltimoDebite& m = sessaoDebite().ultimo;
        m = {data, texto(m_registro.value(s("Advogado"))), texto(m_registro.value(s("Cliente"))),
             texto(m_registro.value(s("TipoDeb"))), texto(m_registro.value(s("Obs")))};
    }
    if (!core::SalvaDataSet(m_registro, s("Rirod_Debite"))) return false;
    m_novoPorInserir = false;
    if (m_modo == ModoDebiteObrigatorio::Aguardando) {
        m_modo = ModoDebiteObrigatorio::Concluido;
        if (m_avisos.gravadaOuCancelada) m_avisos.gravadaOuCancelada();
    }
    return true;
}

void TForm_Debite::cancelarClick()
{
    if (!m_registro.isEditing()) return;
    if (core::RegistroAlterado(m_registro)
        && !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    const bool obrigatorio = m_modo == ModoDebiteObrigatorio::Aguardando && inserindo();
    m_registro.cancel();
    m_novoPorInserir = false;
    if (obrigatorio) {
        gravaCancelObrigatorio();
        m_modo = ModoDebiteObrigatorio::Concluido;
        if (m_avisos.gravadaOuCancelada) m_avisos.gravadaOuCancelada();
    }
}

void TForm_Debite::inserirClick()
{
    if (!core::VerificaAcesso(s(core::access::DebiteInserir))) return;
    novoRegistro();
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(dados);
    dados->lblAviso->clear();
    dados->edtData->setFocus();
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(core::datamGer().instalacao());
    m_novoPorInserir = true;
    if (perfil.advogadoDoUsuarioAoInserir) {
        const QString adv = core::session().lawyerCode;
        m_registro.setValue(s("Advogado"), adv);
        if (const AdvogadoDebite* a = AchaAdvogadoDebite(m_advogados, adv)) m_registro.setValue(s("Setor"), a->setor);
    }
    if (!perfil.modeloInserir.isEmpty()) m_registro.setValue(s("Obs"), perfil.modeloInserir);
    dados->liberaPasta(true);
}

void TForm_Debite::apagarClick()
{
    const bool sarvek = ComportamentoDebiteDaInstalacao(core::datamGer().instalacao()).apagarSarvek;
    if (!core::VerificaAcesso(s(sarvek ? core::access::DebiteApagarSarvek : core::access::DebiteApagar))) return;
    if (m_registro.isEmpty() || m_registro.isEditing()) return;
    db::Database base = m_registro.database();
    const int numero = m_registro.value(s("Numero")).toInt();
    const std::optional<DebiteExclusao> fatos = LeDebiteExclusao(base, numero);
    if (!fatos) return;
    // The paid refusal comes after the question, as the users know it.
    DebiteExclusao semPagamento = *fatos;
    semPagamento.debPago = s("N");
    const RecusaExclusaoDebite recusa =
        VerificaExclusaoDebite(semPagamento, core::datamGer().LeParametroLogico(s("UsaRateioUCusteio")));
    if (recusa == RecusaExclusaoDebite::Rateio) {
        ui::warning(MensagemRecusaExclusaoDebite(recusa));
        return;
    }
    if (recusa != RecusaExclusaoDebite::Nenhuma) {
        ui::information(MensagemRecusaExclusaoDebite(recusa));
        return;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return;
    if (fatos->debPago.trimmed() == s("S")) {
        ui::information(MensagemRecusaExclusaoDebite(RecusaExclusaoDebite::Pago));
        return;
    }
    ExclusaoDebite e;
    e.numero = numero;
    e.valorAdv = Currency::fromVariant(m_registro.value(s("Valor_Adv")));
    e.cliente = texto(m_registro.value(s("Cliente")));
    e.advogado = texto(m_registro.value(s("Advogado")));
    ApagaDebite(base, e);
    m_novoPorInserir = false;
    m_registro.refresh();
}

void TForm_Debite::editarClick()
{
    if (m_registro.isEmpty() || m_registro.isEditing()) return;
    sessaoDebite().clienteAoEditar = texto(m_registro.value(s("Cliente")));
    sessaoDebite().revisadoAoEditar = m_registro.value(s("Revisado_DB")).toInt() == 1;
    m_registro.edit();
}

void TForm_Debite::revisarClick()
{
    if (!core::VerificaAcesso(s(core::access::DebiteRevisar))) return;
    if (m_registro.isEmpty()) return;
    TForm_revisaDb revisao(&m_registro, this);
    revisao.exec();
}

// ---------------------------------------------------------------- state

void TForm_Debite::estadoMudou()
{
    const bool editando = m_registro.isEditing();
    const BotoesDebite b = BotoesDoEstadoDebite(editando, m_canceladoVisivel, m_confirmaEdicao);
    BtOk->setEnabled(b.ok);
    BtGravar->setEnabled(b.gravar);
    BtCancelar->setEnabled(b.cancelar);
    BtApagar->setEnabled(b.apagar);
    BtInserir->setEnabled(b.inserir);
    BtEditar->setEnabled(b.editar);
    BtCancelarDebite->setEnabled(b.cancelarDebite);
    BtCancelarDebite->setVisible(m_canceladoVisivel);
    BtAguardDocumento->setEnabled(b.aguardDocumento);
    BtGED->setEnabled(!editando);
    grdDebites->setEnabled(b.gradeEPainel);
    for (QPushButton* p : {BtListagem, BtDebite, BtGED, BtRevisar}) p->setVisible(b.gradeEPainel);
    dados->setEnabled(b.painelRegistro && PageControl1->isTabEnabled(1));
    controle->setEnabled(b.painelRegistro);
    habilitaAbaRegistro();
}

void TForm_Debite::registroMudou()
{
    if (m_registro.isEditing()) return;
    dados->mostraNaoCobrar(m_registro.isActive() && !m_registro.isEmpty() && m_registro.value(s("Status")).toInt() == 2);
    habilitaAbaRegistro();
}

void TForm_Debite::habilitaAbaRegistro()
{
    AbaRegistroDebite a;
    a.editando = m_registro.isEditing();
    if (m_registro.isActive() && !m_registro.isEmpty()) {
        a.status = m_registro.value(s("Status")).toInt();
        a.debPago = texto(m_registro.value(s("DebPago")));
        a.criador = texto(m_registro.value(s("Usuario"))).compare(core::session().userCode, Qt::CaseInsensitive) == 0;
    }
    a.acessoTodos = acessoDebite(core::access::DebiteRegistroTodos);
    a.segAlta = core::datamGer().sistemaLogico(s("Seg_Alta"));
    a.acessoPagos = acessoDebite(core::access::DebitePagoSegAlta);
    const bool vazio = !a.editando && (!m_registro.isActive() || m_registro.isEmpty());
    PageControl1->setTabEnabled(1, !vazio && AbaRegistroHabilitada(a));
}

// ---------------------------------------------------------------- field reactions

void TForm_Debite::reageNaoCobrar(bool marcado)
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    if (!m_registro.isEditing()) m_registro.edit();
    const ReacaoNaoCobrar r =
        ReageNaoCobrar(marcado, texto(m_registro.value(s("Hist"))), QDateTime::currentDateTime(), core::session().userCode);
    m_registro.setValue(s("Status"), r.status);
    m_registro.setValue(s("Hist"), r.hist);
}

void TForm_Debite::pastaDigitada()
{
    if (!inserindo() || !m_novoPorInserir) return;
    const QString codigo = dados->edtPasta->text().trimmed();
    if (codigo.isEmpty()) return;
    db::Database base = m_registro.database();
    const std::optional<PastaDebite> p = LePastaDebite(base, codigo);
    if (!p) return;
    core::TDatam_Ger& dm = core::datamGer();
    EntradaPreenchePasta e;
    e.instalacao = dm.instalacao();
    e.levarIdentCli = dm.LeParametroLogico(s("LevarIdentCliParaDebite"));
    e.utilizaSetorPastaNoDebite = dm.LeParametroLogico(s("UtilizaSetorPastaNoDebite"));
    e.inserindo = true;
    e.obsAtual = texto(m_registro.value(s("Obs")));
    const AdvogadoDebite* adv = AchaAdvogadoDebite(m_advogados, texto(m_registro.value(s("Advogado"))));
    if (adv) e.setorAdvogadoCreditar = adv->setor;
    e.advogadoAtualSemSetor = !adv || adv->setor.isEmpty();
    const PreenchimentoPasta r = PreencheDebiteDaPasta(*p, e);
    m_registro.setValue(s("PRConta"), r.prConta);
    m_registro.setValue(s("Obs"), r.obs);
    m_registro.setValue(s("Cliente"), r.cliente);
    if (r.setor) m_registro.setValue(s("Setor"), *r.setor);
    if (r.uf) m_registro.setValue(s("UF"), *r.uf);
    if (r.cidade) m_registro.setValue(s("DBT_CPT_ID"), *r.cidade);
}

void TForm_Debite::clienteSaiu()
{
    if (!m_registro.isEditing()) return;
    const QString cliente = texto(m_registro.value(s("Cliente")));
    core::TDatam_Ger& dm = core::datamGer();
    if (dm.sistemaLogico(s("cliente_setor")) && texto(m_registro.value(s("Setor"))).isEmpty() && !cliente.isEmpty()) {
        const QString setor = core::DescobreSetor(cliente);
        if (!setor.isEmpty()) m_registro.setValue(s("Setor"), setor);
    }
}

void TForm_Debite::advogadoSaiu(bool segundo)
{
    const QString codigo = texto(m_registro.value(segundo ? s("AdvServ") : s("Advogado")));
    const std::optional<QString> setor =
        SetorAoSairAdvogado(core::datamGer().instalacao(), core::datamGer().LeParametroLogico(s("UtilizaSetorPastaNoDebite")),
                            inserindo(), AchaAdvogadoDebite(m_advogados, codigo), texto(m_registro.value(s("Setor"))), segundo);
    if (setor) m_registro.setValue(s("Setor"), *setor);
}

void TForm_Debite::contaSaiu()
{
    core::TDatam_Ger& dm = core::datamGer();
    db::Database base = m_registro.database();
    EntradaContaDebite e;
    e.instalacao = dm.instalacao();
    e.inserindo = inserindo();
    e.utilizaSetorContaIdent = dm.LeParametroLogico(s("UtilizaSetorContaIdent"));
    e.cliente = texto(m_registro.value(s("Cliente")));
    e.conta = texto(m_registro.value(s("PRConta")));
    e.pasta = texto(m_registro.value(s("Pasta")));
    if (!e.cliente.isEmpty() && !e.conta.isEmpty()) e.setorConta = core::SetorDaContaCliente(base, e.cliente, e.conta);
    if (const AdvogadoDebite* a = AchaAdvogadoDebite(m_advogados, texto(m_registro.value(s("Advogado")))))
        e.setorAdvogadoCreditar = a->setor;
    if (const std::optional<QString> setor = SetorAoEscolherConta(e)) m_registro.setValue(s("Setor"), *setor);
}

// ---------------------------------------------------------------- closing

void TForm_Debite::gravaCancelObrigatorio()
{
    db::Database base = m_registro.database();
    core::GravaSegNaConexao(base, core::session().userCode, s("TDebite"), s("Cancel Deb. Obrigat."), m_pastaObrigatoria,
                   s("Cod. Mov: ") + QString::number(m_movObrigatoria), texto(m_registro.value(s("Cliente"))),
                   Currency::fromVariant(m_registro.value(s("Valor_Adv"))));
}

void TForm_Debite::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Debite::closeEvent(QCloseEvent* e)
{
    if (!m_fechamentoFeito) {
        m_fechamentoFeito = true;
        // Closing goes on whatever the audit row's fate (the guard reports a failure).
        if (m_modo == ModoDebiteObrigatorio::Aguardando) ui::executa(this, [this] { gravaCancelObrigatorio(); });
        if (m_registro.isEditing()) m_registro.cancel();
        m_registro.close();
        m_modo = ModoDebiteObrigatorio::Normal;
        if (m_avisos.fechada) {
            const auto fechada = m_avisos.fechada;
            m_avisos = {};
            fechada();
        }
    }
    QWidget::closeEvent(e);
}

} // namespace lavrix::expenses
