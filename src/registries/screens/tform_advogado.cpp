#include "registries/screens/tform_advogado.h"

#include "ui_common/ajustelayout.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/concorrencia.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/data/advogadodados.h"
#include "registries/reports/relatoriosadvogado.h"
#include "registries/rules/ajusteregistros.h"
#include "registries/rules/portal_regras.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "registries/screens/abastribunalprovidencia.h"
#include "registries/screens/botoeslistafilha.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace a = core::access;

namespace {

using ::lavrix::text::s;
const char* kCaptionGravacao = "Informativo de gravação";
using formulario::botao;

} // namespace

TForm_Advogado::TForm_Advogado(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Advogado"));
    setWindowTitle(s("Advogados e Escritórios"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 720);
    core::TDatam_Ger& dm = core::datamGer();
    m_instalacao = dm.instalacao();
    m_permiteInativar = dm.LeParametroLogico(QStringLiteral("PermiteInativarAdvogado"));
    m_multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));

    const ConsultasAdvogado c = CriaConsultasAdvogado(this);
    qryAdvogado = c.advogado;
    qryCusto = c.custo;
    qryCargo = c.cargo;
    qrySetorAloc = c.setorAloc;
    qryHoras = c.horas;
    qryClientes = c.clientes;
    qryGrupos = c.grupos;
    qryUnidades = c.unidades;
    qrySetores = c.setores;
    qryTipoServico = c.tipoServico;
    qryAdvogado->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    qryAdvogado->afterWrite = [this](db::RecordSet& r) { depoisDeEscrever(r); };
    qryAdvogado->beforeEdit = [this](db::RecordSet& r) { antesDeEditar(r); };
    qrySetorAloc->beforeEdit = [](db::RecordSet& r) {
        if (r.value(QStringLiteral("Cod_Advogado")).toString().isEmpty()) throw ui::Abort();
    };

    auto* raiz = new QVBoxLayout(this);
    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    raiz->addWidget(pgcPrincipal, 3);

    tsPesquisa = new PainelPesquisaAdvogado(qryUnidades, qryGrupos);
    pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    proc = tsPesquisa->proc;
    ui::conecta(tsPesquisa->SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(tsPesquisa->SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });

    tsDados = new PainelDadosAdvogado(qryAdvogado);
    pgcPrincipal->addTab(tsDados, QStringLiteral("Dados"));

    tsControle = new PainelControleAdvogado(qryAdvogado, {qryUnidades, qrySetores, qryGrupos}, m_multiplasMoedas);
    pgcPrincipal->addTab(tsControle, QStringLiteral("Controle"));
    connect(tsControle, &PainelControleAdvogado::limpaCampo, this, [this](const QString& campo) { limpaCampo(campo); });
    connect(tsControle, &PainelControleAdvogado::escolheContaBancaria, this, [this] { escolheContaBancaria(); });
    connect(tsControle, &PainelControleAdvogado::senhaDigitada, this, [this] { m_senhaDigitada = true; });

    tsCustos = new PainelCustosAdvogado(qryAdvogado, qryCusto);
    pgcPrincipal->addTab(tsCustos, QStringLiteral("Custos"));
    ligaListaFilha(qryCusto, ListaAdvogado::Custos, tsCustos->botoes);
    connect(tsCustos, &PainelCustosAdvogado::escolheClienteCusto, this, [this] { escolheClienteCusto(); });

    tsCargos = new PainelCargosAdvogado(qryCargo);
    pgcPrincipal->addTab(tsCargos, s("Cargos e Salários"));
    ligaListaFilha(qryCargo, ListaAdvogado::Cargos, tsCargos->botoes);

    tsSetores = new PainelSetoresAdvogado(qrySetorAloc, qrySetores);
    pgcPrincipal->addTab(tsSetores, QStringLiteral("Setores Alocados"));
    ligaListaFilha(qrySetorAloc, ListaAdvogado::Setores, tsSetores->botoes);
    connect(tsSetores, &PainelSetoresAdvogado::limpaSetor, this, [this] {
        if (!qrySetorAloc->isActive() || qrySetorAloc->isEmpty()) return;
        if (!qrySetorAloc->isEditing()) qrySetorAloc->edit();
        qrySetorAloc->setValue(QStringLiteral("Cod_Setor"), QVariant());
        gravaFilha(qrySetorAloc);
    });

    tsValores = new PainelValoresAdvogado(qryClientes, qryHoras);
    pgcPrincipal->addTab(tsValores, QStringLiteral("Valores"));
    gridHoras = tsValores->gridHoras;
    ligaListaFilha(qryHoras, ListaAdvogado::Valores, tsValores->botoes);
    connect(tsValores, &PainelValoresAdvogado::clienteSolto, this,
            [this](const QString& cliente) { adicionaClienteValores(cliente); });
    new AbasTribunalProvidencia(this);

    // The list opens empty with every column, so the grid binds them all.
    {
        FiltrosAdvogado nenhum;
        nenhum.nenhum = true;
        qryAdvogado->setSql(MontaPesquisaAdvogados(nenhum).sql);
        qryAdvogado->open();
    }
    cxGridAdvogado = new ui_common::Grid(this);
    cxGridAdvogado->setObjectName(QStringLiteral("cxGridAdvogado"));
    auto* modelo = new db::RecordSetModel(qryAdvogado, cxGridAdvogado);
    modelo->setColumns({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("DescGrupo"),
                        QStringLiteral("Status"), QStringLiteral("id_advogado")});
    modelo->setTitles({s("Código"), QStringLiteral("Nome"), QStringLiteral("Grupo"), QStringLiteral("Status"),
                       QStringLiteral("id_advogado")});
    cxGridAdvogado->setSourceModel(modelo);
    cxGridAdvogado->setColumnVisible(cxGridAdvogado->columnByField(QStringLiteral("id_advogado")), false);
    for (const auto& [campo, largura] : {std::pair{"Codigo", 130}, std::pair{"Nome", 340}, std::pair{"DescGrupo", 220},
                                         std::pair{"Status", 100}})
        cxGridAdvogado->setColumnWidth(cxGridAdvogado->columnByField(QLatin1String(campo)), largura);
    cxGridAdvogado->setStateProvider([this] { return qryAdvogado->state(); });
    connect(cxGridAdvogado->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (!atual.isValid() || qryAdvogado->isEditing() || m_sincronizando) return;
                const int linha = atual.data(ui_common::GridModel::SourceRowRole).toInt();
                ui::executa(this, [this, linha] {
                    if (linha >= 0 && linha < qryAdvogado->recordCount()) qryAdvogado->setRow(linha);
                });
            });
    raiz->addWidget(cxGridAdvogado, 2);

    auto* barra = new QHBoxLayout;
    btnInserir = botao(this, "btnInserir", QStringLiteral("&Inserir"));
    btnGravar = botao(this, "btnGravar", QStringLiteral("&Gravar"));
    btnCancelar = botao(this, "btnCancelar", QStringLiteral("&Cancelar"));
    btnApagar = botao(this, "btnApagar", QStringLiteral("&Apagar"));
    btnOK = botao(this, "btnOK", QStringLiteral("&OK"));
    btnGED = botao(this, "btnGED", QStringLiteral("GED"));
    btnTrocaCodigo = botao(this, "btnTrocaCodigo", s("Trocar Código Adv."));
    btnCopiaFornecedor = botao(this, "btnCopiaFornecedor", QStringLiteral("Copiar p/ Fornecedor"));
    btnImprimir = botao(this, "btnImprimir", QStringLiteral("Imprimir"));
    btnListagemUsuarios = botao(this, "btnListagemUsuarios", s("Listagem de usuários"));
    btnRelatorioCargos = botao(this, "btnRelatorioCargos", s("Relatório de cargos"));
    btnExportar = botao(this, "btnExportar", QStringLiteral("Exportar p/ Excel"));
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime frente - verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    lblQuantidade = new QLabel(QStringLiteral("Quantidade: 0"), this);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    for (QWidget* w : {static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnGravar),
                       static_cast<QWidget*>(btnCancelar), static_cast<QWidget*>(btnApagar), static_cast<QWidget*>(btnOK),
                       static_cast<QWidget*>(btnGED), static_cast<QWidget*>(btnTrocaCodigo),
                       static_cast<QWidget*>(btnCopiaFornecedor), static_cast<QWidget*>(btnImprimir), static_cast<QWidget*>(btnListagemUsuarios),
                       static_cast<QWidget*>(btnRelatorioCargos), static_cast<QWidget*>(chkFrenteVerso),
                       static_cast<QWidget*>(btnExportar)})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(lblQuantidade);
    raiz->addLayout(barra);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apaga(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { ok(); });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] { abreGED(); });
    ui::conecta(btnTrocaCodigo, &QPushButton::clicked, this, [this] { trocaCodigo(); });
    ui::conecta(btnCopiaFornecedor, &QPushButton::clicked, this, [this] { copiaFornecedor(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    ui::conecta(btnListagemUsuarios, &QPushButton::clicked, this, [this] { imprimeSalarios(); });
    ui::conecta(btnRelatorioCargos, &QPushButton::clicked, this, [this] { imprimeCargos(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(qryAdvogado, &db::RecordSet::stateChanged, this, [this] { estadoMudou(); });
    connect(qryAdvogado, &db::RecordSet::currentChanged, this, [this] {
        ui::executa(this, [this] {
            sincronizaGrid();
            abreListasFilhas();
        });
    });

    setInstalacao(m_instalacao);
    // Per-client hour values only when contracts do not rule the hours.
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsValores),
                                !dm.sistemaLogico(QStringLiteral("Forca_cumprimento_Contr")));
    const bool todasUnidades = core::session().allUnits;
    tsPesquisa->cbPesqUnidade->setEnabled(todasUnidades);
    if (!core::session().unit.isEmpty()) {
        const int i = tsPesquisa->cbPesqUnidade->findData(core::session().unit);
        if (i >= 0) tsPesquisa->cbPesqUnidade->setCurrentIndex(i);
        tsPesquisa->chkSemUnidade->setEnabled(true);
    }
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("chkRecebeOSBackOffice")))
        c->setVisible(dm.LeParametroLogico(QStringLiteral("BackOfficeDeProvidencia")));
    tsCustos->setCustoReceita(dm.LeParametroLogico(QStringLiteral("UsaCustoReceita")));
    core::PersonalizaTelaInstalacao(this, m_instalacao);
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    ui_common::ConfiguraComponentes(this);
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

namespace {

// What each installation shows of the lawyer register.
const std::vector<ui_common::AjusteLayout>& ajustesAdvogado()
{
    using T = ui_common::AjusteTipo;
    static const std::vector<ui_common::AjusteLayout> tabela = {
        // Salaries and positions.
        {"!Orvane|QuillonSP", "tsCargos", T::Oculta},
        {"!Orvane|QuillonSP", "edtPesqCargo", T::Oculta},
        {"!Orvane|QuillonSP", "Pnl_Pesquisa_Advogado/=Cargo que contenha...", T::Oculta},
        {"!Orvane|QuillonSP", "cbOperadorSalario", T::Oculta},
        {"!Orvane|QuillonSP", "Pnl_Pesquisa_Advogado/=Salário", T::Oculta},
        {"!Orvane|QuillonSP", "edtSalario1", T::Oculta},
        {"!Orvane", "btnListagemUsuarios", T::Oculta},
        {"!Orvane", "btnRelatorioCargos", T::Oculta},
        // The lawyer's weight in the distribution.
        {"!Abrell|Lumor", "edtPeso", T::Oculta},
        {"!Abrell|Lumor", "=Peso", T::Oculta},
        // The portal login.
        {"!Norvik|Tessar|Orvane|Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO", "gbLogin", T::Oculta},
        // Cost sectors without the share of each.
        {"Marvik", "btnGerarPlanilha", T::Oculta},
        {"Marvik", "edtPercentNoSetor", T::Oculta},
        {"Marvik", "=% no Setor", T::Oculta},
        {"Marvik", "gridSetores.PercentNoSetor", T::Oculta},
    };
    return tabela;
}

} // namespace

void TForm_Advogado::setInstalacao(const QString& perfil)
{
    m_instalacao = perfil;
    ui_common::AplicaAjustes(this, perfil, ajustesAdvogado());
    tsCustos->setLayoutPlanilha(AjusteDosRegistros(perfil).planilhaCustosPropria ? LayoutCustos::Marvik
                                                                                 : LayoutCustos::Padrao);
    // A hidden salary filter filters nothing.
    if (!pgcPrincipal->isTabVisible(pgcPrincipal->indexOf(tsCargos))) tsPesquisa->cbOperadorSalario->setCurrentIndex(0);
}

void TForm_Advogado::inicia()
{
    FiltrosAdvogado nenhum;
    nenhum.nenhum = true;
    abrePesquisa(nenhum);
}

void TForm_Advogado::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_layoutRestaurado) return;
    m_layoutRestaurado = true;
    // The screen opens maximised in the main window's area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
    ui::executa(this, [this] {
        ui_common::ConfiguraGrid(cxGridAdvogado);
        ui_common::RestauraLayoutGrid(this, cxGridAdvogado);
        for (ui_common::Grid* g : gradesFilhas()) ui_common::RestauraLayoutGrid(this, g);
    });
}

bool TForm_Advogado::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The grid's current row follows the lawyer list's (a search, a locate).
void TForm_Advogado::sincronizaGrid()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    QAbstractItemModel* m = cxGridAdvogado->gridModel();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex idx = m->index(i, 0);
        if (idx.data(ui_common::GridModel::SourceRowRole).toInt() != qryAdvogado->row()) continue;
        if (cxGridAdvogado->currentIndex().row() == i) return;
        m_sincronizando = true;
        cxGridAdvogado->setCurrent(idx);
        m_sincronizando = false;
        return;
    }
}

// ---- Search -------------------------------------------------------------

FiltrosAdvogado TForm_Advogado::filtros() const { return tsPesquisa->filtros(); }

void TForm_Advogado::abrePesquisa(const FiltrosAdvogado& f)
{
    const ConsultaAdvogados c = MontaPesquisaAdvogados(f);
    qryAdvogado->close();
    qryAdvogado->setSql(c.sql);
    qryAdvogado->clearParams();
    for (auto it = c.params.begin(); it != c.params.end(); ++it) qryAdvogado->setParam(it.key(), it.value());
    qryAdvogado->open();
    qryAdvogado->first();
    lblQuantidade->setText(QStringLiteral("Quantidade: %1").arg(qryAdvogado->recordCount()));
    abreListasFilhas();
    qryTipoServico->close();
    qryTipoServico->open();
    estadoMudou();
}

void TForm_Advogado::SpeedButton3Click()
{
    if (qryAdvogado->isEditing()) return;
    abrePesquisa(filtros());
}

void TForm_Advogado::SpeedButton5Click() { tsPesquisa->limpa(); }

// ---- State --------------------------------------------------------------

void TForm_Advogado::estadoMudou()
{
    const db::DataSetState st = qryAdvogado->state();
    const bool ativo = st != db::DataSetState::Inactive;
    const bool editando = qryAdvogado->isEditing();
    btnOK->setEnabled(true);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnApagar->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    btnInserir->setEnabled(!editando);
    btnTrocaCodigo->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    btnCopiaFornecedor->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    cxGridAdvogado->setEnabled(!editando);
    tsDados->edtCodigo->setReadOnly(st == db::DataSetState::Edit);
    tsPesquisa->SpeedButton3->setEnabled(!editando);
}

// ---- Record -------------------------------------------------------------

void TForm_Advogado::insere()
{
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return;
    if (!qryAdvogado->isActive()) qryAdvogado->open();
    pgcPrincipal->setCurrentWidget(tsDados);
    qryAdvogado->append();
    m_senhaDigitada = false;
    tsControle->edtSenhaLogin->clear();
    tsDados->edtCodigo->setFocus();
}

void TForm_Advogado::antesDeEditar(db::RecordSet& r)
{
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoEditar))) throw ui::Abort();
    m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    m_statusInicial = r.value(QStringLiteral("Status")).toString();
    m_senhaDigitada = false;
    core::GravaSeg(QStringLiteral("TAdvogado"), QStringLiteral("Alterar"), m_codigoInicial,
                   r.value(QStringLiteral("Nome")).toString(), r.value(QStringLiteral("Razao")).toString(),
                   Currency::fromVariant(r.value(QStringLiteral("Hora"))));
}

void TForm_Advogado::antesDeGravar(db::RecordSet& r)
{
    db::Database db = core::database();
    const bool insercao = r.state() == db::DataSetState::Insert;
    const QString statusNovo = r.value(QStringLiteral("Status")).toString();
    const QString statusAntigo = insercao ? QString() : r.fieldByName(QStringLiteral("Status")).oldValue().toString();
    const QString codigoAntigo = insercao ? QString() : r.fieldByName(QStringLiteral("Codigo")).oldValue().toString();
    if (!insercao && statusNovo == QLatin1String("Inativo") && statusAntigo != statusNovo) {
        const DecisaoInativacao d = DecideInativacao(ContaVinculosInativacao(db, codigoAntigo), m_permiteInativar);
        for (const QString& aviso : d.avisos) ui::warning(aviso, s(kCaptionGravacao));
        if (d.recusa) {
            r.setValue(QStringLiteral("Status"), statusAntigo);
            throw ui::Abort();
        }
    }
    if (!insercao && BloqueioRoleta(db, codigoAntigo, statusAntigo, statusNovo)) {
        ui::warning(s("Este advogado está vinculado a um grupo de segurança que utiliiza roleta de prazos.\rEle é o "
                      "único advogado ativo desse grupo, portanto, seu status não poderá ser alterado."),
                    s(kCaptionGravacao));
        r.setValue(QStringLiteral("Status"), statusAntigo);
        throw ui::Abort();
    }
    if (insercao) r.setValue(QStringLiteral("Codigo"), r.value(QStringLiteral("Codigo")).toString().trimmed());
    if (r.value(QStringLiteral("Razao")).toString().trimmed().isEmpty()) {
        ui::information(s("Preencha o campo Razão Social"));
        throw ui::Abort();
    }
    const QString login = r.value(QStringLiteral("Login")).toString();
    if (login != r.fieldByName(QStringLiteral("Login")).oldValue().toString() && !VerificaLoginPortal(login))
        throw ui::Abort();
    if (m_senhaDigitada) {
        QVariant gravar;
        if (!SenhaPortalParaGravar(login, tsControle->edtSenhaLogin->text(), gravar)) throw ui::Abort();
        r.setValue(QStringLiteral("SenhaLogin"), gravar);
        if (!gravar.isNull()) r.setValue(QStringLiteral("CodPerfilLogin"), 3);
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, QStringLiteral("Cadastro de Advogado"))) throw ui::Abort();
    // The update finds the row by its key: a row another user changed
    // since it was read is reported instead of being overwritten.
    if (!insercao) {
        QString mensagem;
        if (core::VerificaAlteracaoConcorrente(r, QStringLiteral("Rirod_Advogado"), QStringLiteral("id_advogado"),
                                               mensagem, true, false, QStringLiteral("Cadastro de Advogado"),
                                               r.value(QStringLiteral("id_advogado")))) {
            ui::warning(mensagem);
            throw ui::Abort();
        }
    }
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    const bool marvik = AjusteDosRegistros(m_instalacao).contaBancariaDoAdvogado;
    if (!m_multiplasMoedas && marvik) {
        if (insercao) {
            r.setValue(QStringLiteral("ContaBancaria"), codigo);
        } else {
            const QString conta = r.value(QStringLiteral("ContaBancaria")).toString();
            if (!conta.isEmpty() && conta != r.fieldByName(QStringLiteral("ContaBancaria")).oldValue().toString() &&
                !ContaBancariaExiste(db, conta)) {
                ui::information(s("Conta bancária deste advogado não existe."));
                throw ui::Abort();
            }
            if (codigo != codigoAntigo)
                ui::information(s("O código deste advogado foi alterado, caso deseje que sua conta bancária possua o "
                                  "mesmo código do advogado, você deverá acessar o cadastro de Contas Bancárias e "
                                  "alterar seu código manualmente."));
            if (r.value(QStringLiteral("Nome")).toString() != r.fieldByName(QStringLiteral("Nome")).oldValue().toString())
                ui::information(s("O nome deste advogado foi alterado, caso deseje que sua conta bancária possua o "
                                  "mesmo nome do advogado, você deverá acessar o cadastro de Contas Bancárias e "
                                  "alterar sua descrição manualmente."));
        }
    }
    m_auditoriaPendente = AuditoriaGravacao({codigo, r.value(QStringLiteral("Nome")).toString(),
                                             r.value(QStringLiteral("Razao")).toString(),
                                             Currency::fromVariant(r.value(QStringLiteral("Hora"))), statusAntigo,
                                             statusNovo},
                                            insercao, m_multiplasMoedas);
    m_insercao = insercao;
    m_codigoGravado = codigo;
}

void TForm_Advogado::depoisDeEscrever(db::RecordSet& r)
{
    db::Database db = core::database();
    if (m_insercao && !m_multiplasMoedas && AjusteDosRegistros(m_instalacao).contaBancariaDoAdvogado) {
        // The lawyer's own bank account; an account that cannot be made is no reason to refuse the lawyer.
        try {
            CriaContaDoAdvogado(db, {m_codigoGravado, r.value(QStringLiteral("Nome"))});
        } catch (const std::exception&) {
        }
    }
    for (const LinhaAuditoria& l : m_auditoriaPendente)
        core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("TAdvogado"), l.operacao, l.par1, l.par2,
                                l.cliente, l.valor);
    m_auditoriaPendente.clear();
}

bool TForm_Advogado::grava()
{
    if (!qryAdvogado->isEditing()) return true;
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return false;
    core::DefineChaveGravacao(*qryAdvogado, QStringLiteral("Codigo"));
    if (!core::SalvaDataSet(*qryAdvogado, QStringLiteral("Rirod_Advogado"))) return false;
    m_senhaDigitada = false;
    tsControle->edtSenhaLogin->clear();
    AdvogadoParaFornecedor(core::database(), m_codigoGravado, ModoSincronizacao::Automatico, m_insercao);
    if (m_insercao && !m_codigoGravado.isEmpty()) {
        SpeedButton5Click();
        proc->setText(m_codigoGravado);
        SpeedButton3Click();
    } else {
        qryAdvogado->locate(QStringLiteral("Codigo"), m_codigoGravado);
    }
    lblQuantidade->setText(QStringLiteral("Quantidade: %1").arg(qryAdvogado->recordCount()));
    abreListasFilhas();
    return true;
}

void TForm_Advogado::auditoria(const QString& operacao)
{
    core::GravaSeg(QStringLiteral("TAdvogado"), operacao, qryAdvogado->value(QStringLiteral("Codigo")).toString(),
                   qryAdvogado->value(QStringLiteral("Nome")).toString(),
                   qryAdvogado->value(QStringLiteral("Razao")).toString(),
                   Currency::fromVariant(qryAdvogado->value(QStringLiteral("Hora"))));
}

void TForm_Advogado::cancela()
{
    if (!qryAdvogado->isEditing()) return;
    if (core::RegistroAlterado(*qryAdvogado) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    auditoria(QStringLiteral("Alt.Cance"));
    qryAdvogado->cancel();
    m_senhaDigitada = false;
    tsControle->edtSenhaLogin->clear();
    abreListasFilhas();
}

void TForm_Advogado::apaga()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoApagar), false)) {
        ui::information(QStringLiteral("O Advogado/escritório não pode ser apagado, consulte o Administrador"));
        return;
    }
    db::Database db = core::database();
    const QString codigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    const bool fornecedor = FornecedorDoAdvogado(db, codigo);
    const QString pergunta = fornecedor ? s("Existe um Fornecedor de mesmo código deste Advogado. Ao apagar o "
                                            "Advogado, o Fornecedor ainda permanecerá. Apagar Advogado mesmo "
                                            "assim(não recomendado)?")
                                        : s("Apagar este registro (não recomendado)?");
    if (!ui::confirm(pergunta, {}, ui::PromptKind::Confirmation, ui::Answer::No)) return;
    if (core::VerificaVinculosExclusao(db, QString(), codigo, true)) return;
    auditoria(QStringLiteral("Apagar"));
    if (core::ApagaDataSet(*qryAdvogado)) SpeedButton3Click();
}

// "Copiar p/ Fornecedor": creates or updates the supplier of the lawyer's code.
void TForm_Advogado::copiaFornecedor()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    if (!ui::confirm(s("Criar/Atualizar Fornecedor a partir deste advogado? "), QStringLiteral("Criar Advogado/Fornecedor"),
                     ui::PromptKind::Warning))
        return;
    bool insercao = false;
    AdvogadoParaFornecedor(core::database(), qryAdvogado->value(QStringLiteral("Codigo")).toString(),
                           ModoSincronizacao::Botao, insercao);
}

void TForm_Advogado::ok()
{
    if (qryAdvogado->isEditing()) {
        if (ui_common::acessoPermitido(QLatin1String(a::AdvogadoOK), false)) {
            if (!grava()) return;
        } else {
            qryAdvogado->cancel();
        }
    }
    close();
}

void TForm_Advogado::trocaCodigo()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    const QString antigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    const auto resposta = ui::prompts().input(s("Troca de código"), s("Novo Código"), QString());
    if (!resposta || resposta->trimmed().isEmpty()) return;
    const QString novo = resposta->trimmed();
    db::Database db = core::database();
    if (const auto recusa = RecusaNovoCodigoAdvogado(db, novo)) {
        ui::warning(*recusa);
        return;
    }
    const bool fornecedor = FornecedorDoAdvogado(db, antigo);
    if (fornecedor &&
        !ui::confirm(s("O código ") + antigo + s(" deste Advogado está associado a um Fornecedor. \r") +
                         s("O código do fornecedor permanecerá o anterior. \r") + s("Mudar o código do advogado para ") +
                         novo + s(" mesmo assim?"),
                     QStringLiteral("Advogado/Fornecedor")))
        return;
    const QString titulo = s("** TROCA DE CÓDIGO **");
    if (!ui::confirm(s("Confirma a troca do código de ") + antigo + s(" para ") + novo, titulo)) return;
    ui::information(s("Este procedimento poderá ser demorado! Por favor aguarde a finalização."), titulo);
    try {
        TrocaCodigoAdvogado(db, antigo, novo);
    } catch (const std::exception& e) {
        ui::error(s("Erro ao trocar código.\r") + QString::fromUtf8(e.what()));
        return;
    }
    ui::information(s("Troca de código finalizada!\rAs tabelas devem ser atualizadas."), titulo);
    if (!proc->text().isEmpty()) proc->setText(novo);
    SpeedButton3Click();
    qryAdvogado->locate(QStringLiteral("Codigo"), novo);
    if (db::RecordSet* cache = core::datamGer().lookup(QStringLiteral("TAdvogado"))) {
        cache->close();
        cache->open();
    }
}

void TForm_Advogado::abreGED()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    const QString codigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (!codigo.isEmpty()) ui_common::AbreGED(QStringLiteral("Advogados"), codigo);
}

void TForm_Advogado::exporta() { ui_common::ExportaCxGrid(cxGridAdvogado); }

void TForm_Advogado::imprime()
{
    if (!qryAdvogado->isActive()) return;
    auto rel = ListagemAdvogados(*qryAdvogado, ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("RELATÓRIO DE ADVOGADOS"));
}

void TForm_Advogado::imprimeSalarios()
{
    db::Database db = core::database();
    auto rel = ListagemSalarios(db, FiltrosRelatorioCargos(filtros()), ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("Listagem de Salários - Advogados"));
}

void TForm_Advogado::imprimeCargos()
{
    db::Database db = core::database();
    auto rel = ListagemPorUnidade(db, FiltrosRelatorioCargos(filtros()), ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QStringLiteral("Listagem de Advogados por Unidade"));
}

void TForm_Advogado::escolheContaBancaria()
{
    if (!qryAdvogado->isActive()) return;
    if (!qryAdvogado->isEditing()) {
        if (qryAdvogado->isEmpty()) return;
        qryAdvogado->edit();
    }
    const QString atual = qryAdvogado->value(QStringLiteral("ContaBancaria")).toString();
    const QString conta = ui_common::escolheCodigo(QStringLiteral("IniciaBanAtivo"), atual);
    if (conta != atual) qryAdvogado->setValue(QStringLiteral("ContaBancaria"), conta);
}

void TForm_Advogado::escolheClienteCusto()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    const bool jaEditando = qryAdvogado->isEditing();
    if (!jaEditando) qryAdvogado->edit();
    const QString atual = qryAdvogado->value(QStringLiteral("CUSTO_CLIENTE")).toString();
    const QString cliente = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), tsCustos->edtCustoCliente->text());
    if (cliente == atual) {
        if (!jaEditando) qryAdvogado->cancel();
        return;
    }
    qryAdvogado->setValue(QStringLiteral("CUSTO_CLIENTE"), cliente);
}

void TForm_Advogado::limpaCampo(const QString& campo)
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    if (qryAdvogado->value(campo).toString().isEmpty()) return;
    if (!qryAdvogado->isEditing()) qryAdvogado->edit();
    qryAdvogado->setValue(campo, QVariant());
    if (campo == QLatin1String("Setor")) qryAdvogado->setValue(QStringLiteral("DescSetor"), QVariant());
    core::GravaDataSet(*qryAdvogado, QStringLiteral("Rirod_Advogado"));
}

} // namespace lavrix::registries
