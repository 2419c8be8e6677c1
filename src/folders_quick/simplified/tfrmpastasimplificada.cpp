#include "folders_quick/simplified/tfrmpastasimplificada.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/contracts/tdesccontrato.h"
#include "folders_quick/parties/telasparties.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;

namespace {

QPointer<TfrmPastaSimplificada>& instanciaAberta()
{
    static QPointer<TfrmPastaSimplificada> p;
    return p;
}

QString texto(const QVariant& v) { return textoValor(v); }
QLineEdit* edit(QWidget* pai, const char* nome) { return editNomeado(pai, nome); }
QComboBox* combo(QWidget* pai, const char* nome) { return comboNomeado(pai, nome); }
QHBoxLayout* linha(std::initializer_list<QWidget*> ws) { return linhaControles(ws); }

} // namespace

TfrmPastaSimplificada* TfrmPastaSimplificada::instancia() { return instanciaAberta().data(); }

namespace {

// What each installation shows of the simplified folder screen.
const std::vector<ui_common::AjusteLayout>& ajustesPastaSimplificada()
{
    using T = ui_common::AjusteTipo;
    static const std::vector<ui_common::AjusteLayout> tabela = {
        {"QuillonSP|QuillonBH", "lblEmpreendimento", T::Legenda, "Classificação"},
        {"!Gorsk", "btnDigita", T::Oculta},
    };
    return tabela;
}

} // namespace

TfrmPastaSimplificada::TfrmPastaSimplificada(QWidget* parent) : TelaPastaLeve(parent)
{
    setObjectName(QStringLiteral("frmPastaSimplificada"));
    setWindowTitle(QStringLiteral("Pastas (Simplificada)"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 720);
    instanciaAberta() = this;
    core::TDatam_Ger& dm = core::datamGer();
    if (!dm.sistemaAberto()) dm.RefreshSistema();
    m_grade = dm.sistemaLogico(QStringLiteral("usa_grid_pasta_simplificada"));
    m_instalacao = dm.instalacao();

    qryPastas = new db::RecordSet(core::database(), QString(), this);
    qryPastas->setObjectName(QStringLiteral("qryPastas"));
    defineCamposPasta();
    qryMov = new db::RecordSet(core::database(),
                               QStringLiteral("SELECT * FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta ORDER BY Data DESC"),
                               this);
    qryMov->setObjectName(QStringLiteral("qryMov"));
    m_pastas = qryPastas;
    m_movs = qryMov;
    // A new movement's copies into the other selected folders, inside its write.
    instalaGuardas([this](db::RecordSet& m) {
        if (!m_grade) return;
        db::Database db = m.database();
        CopiaMovimentacao(db, m, m_copiasPara);
    });
    qryMov->setUpdateTable(QStringLiteral("Rirod_ProcMov"), {QStringLiteral("Ident")});
    qryMov->addField(QStringLiteral("Ident"), ColumnType::Integer).setAutoIncrement().setReadOnly().setDisplayLabel(QStringLiteral("Nº"));
    qryMov->addField(QStringLiteral("Descricao"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    qryMov->addLookupField(QStringLiteral("NomeMovimentacao"), ColumnType::Text, QStringLiteral("CodMov"), [](const QVariant& c) {
               return core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                              {{QStringLiteral("c"), c}});
           }).setDisplayLabel(QStringLiteral("Movimentação"));

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    pgcPasta = new QTabWidget(this);
    pgcPasta->setObjectName(QStringLiteral("pgcPasta"));
    tbsPesquisa = new QWidget;
    tbsPesquisa->setObjectName(QStringLiteral("tbsPesquisa"));
    montaPesquisa(tbsPesquisa);
    pgcPasta->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    tbsDados = new QWidget;
    tbsDados->setObjectName(m_grade ? QStringLiteral("tbsDadosNova") : QStringLiteral("tbsPasta"));
    montaCampos(tbsDados);
    pgcPasta->addTab(tbsDados, QStringLiteral("Dados"));
    tbsMovimentacao = new QWidget;
    tbsMovimentacao->setObjectName(QStringLiteral("tbsMovimentacao"));
    montaMovimentacoes(tbsMovimentacao);
    pgcPasta->addTab(tbsMovimentacao, QStringLiteral("Movimentações"));
    topo->addWidget(pgcPasta, 1);

    criaPainelBotoes([this](QWidget* painel, QVBoxLayout* botoes) {
        btnFecha = botao(painel, "btnFecha", m_grade ? QStringLiteral("Fecha Pasta(s)") : QStringLiteral("Fecha Pasta"));
        btnReabre = botao(painel, "btnReabre", m_grade ? QStringLiteral("Reabre Pasta(s)") : QStringLiteral("Reabre Pasta"));
        botoes->addWidget(btnFecha);
        botoes->addWidget(btnReabre);
    });
    topo->addWidget(pnlBotoesPasta);
    principal->addLayout(topo, 3);

    QStringList colunasLista{QStringLiteral("Codigo_Comp"), QStringLiteral("Status"), QStringLiteral("StatusPrc"),
                             QStringLiteral("Descricao"), QStringLiteral("NomeCliente")};
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveRitoESolicitante)) colunasLista << QStringLiteral("Rito");
    dxDBTreeList1 = gradeNomeada(this, "dxDBTreeList1", qryPastas, colunasLista);
    principal->addWidget(dxDBTreeList1, 2);
    dxDBTreeList1->setVisible(!m_grade);

    ui::conecta(btnFecha, &QPushButton::clicked, this, [this] { btnFechaClick(); });
    ui::conecta(btnReabre, &QPushButton::clicked, this, [this] { btnReabreClick(); });
    connect(qryPastas, &db::RecordSet::stateChanged, this, [this] { ajustaControles(); });
    connect(qryPastas, &db::RecordSet::rowsReset, this, [this] { aoMudarPasta(); });
    connect(qryPastas, &db::RecordSet::currentChanged, this, [this] { aoMudarPasta(); });
    connect(qryMov, &db::RecordSet::stateChanged, this, [this] { ajustaControlesMov(); });
    connect(qryMov, &db::RecordSet::rowsReset, this, [this] { ajustaControlesMov(); });
    connect(pgcPasta, &QTabWidget::currentChanged, this, [this](int) {
        if (pgcPasta->currentWidget() == tbsMovimentacao) ui::executa(this, [this] { abreCodigosMov(); });
    });

    abreListas();
    qryPastas->setSql(SqlPesquisaPastaSimplificada(db::SqlCondition(QStringLiteral("1 = 0"))));
    qryPastas->open();
    pgcPasta->setCurrentWidget(tbsPesquisa);
    ui_common::AplicaAjustes(this, m_instalacao, ajustesPastaSimplificada());
    ajustaControles();
    ajustaControlesMov();
    ui_common::AplicaRegrasTela(this);
}

TfrmPastaSimplificada::~TfrmPastaSimplificada()
{
    if (instanciaAberta() == this) instanciaAberta() = nullptr;
}

void TfrmPastaSimplificada::closeEvent(QCloseEvent* e)
{
    qryMov->close();
    qryPastas->close();
    instanciaAberta() = nullptr;
    QWidget::closeEvent(e);
}

void TfrmPastaSimplificada::defineCamposPasta()
{
    db::RecordSet& q = *qryPastas;
    q.setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Codigo_Comp")});
    q.addField(QStringLiteral("CodigoM"), ColumnType::Text, 30).setInUpdate(false);
    q.addField(QStringLiteral("id_pasta"), ColumnType::Integer).setAutoIncrement().setReadOnly();
    q.addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50)
        .setDisplayLabel(m_grade ? QStringLiteral("Código composto") : QStringLiteral("Código Pasta"));
    q.addField(QStringLiteral("Codigo"), ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código"));
    q.addField(QStringLiteral("Numero"), ColumnType::Text, 30).setDisplayLabel(QStringLiteral("Número"));
    q.addField(QStringLiteral("PRConta"), ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Conta Identificadora"));
    q.addField(QStringLiteral("Advogado"), ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Responsável"));
    q.addField(QStringLiteral("Dt_Cad"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    q.addField(QStringLiteral("TipoP"), ColumnType::Text).setDisplayLabel(QStringLiteral("Tipo do Projeto/Processo"));
    q.addField(QStringLiteral("Descricao"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    q.addLookupField(QStringLiteral("NomeCliente"), ColumnType::Text, QStringLiteral("Cliente"), [](const QVariant& c) {
         return core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                        {{QStringLiteral("c"), c}});
     }).setDisplayLabel(QStringLiteral("Cliente"));
}

void TfrmPastaSimplificada::montaPesquisa(QWidget* aba)
{
    auto* f = new QFormLayout(aba);
    cbStatus = combo(aba, "cbStatus");
    cbStatus->addItems(statusPastas() + QStringList{QStringLiteral("Documentos"), QStringLiteral("Todos")});
    cbStatus->setCurrentText(QStringLiteral("Ativa"));
    f->addRow(QStringLiteral("Status"), cbStatus);
    edtNumeroPes = edit(aba, "edtNumeroPes");
    f->addRow(QStringLiteral("Número de pasta que contenha"), edtNumeroPes);
    edtClientePes = edit(aba, "edtClientePes");
    btnClientePes = botao(aba, "btnClientePes", QStringLiteral("..."));
    f->addRow(QStringLiteral("Codigo do Cliente que contenha"), linha({edtClientePes, btnClientePes}));
    edtDescricaoPes = edit(aba, "edtDescricaoPes");
    f->addRow(QStringLiteral("Descrição que contenha"), edtDescricaoPes);
    edtSetorPes = edit(aba, "edtSetorPes");
    QPushButton* btnSetorPes = botao(aba, "btnSetorPes", QStringLiteral("..."));
    f->addRow(QStringLiteral("Setor de custo"), linha({edtSetorPes, btnSetorPes}));
    dblResponsavelPes = combo(aba, "dblResponsavelPes");
    f->addRow(QStringLiteral("Responsável"),
              linha({dblResponsavelPes, botaoLimpa(aba, "btnLimpaResponsavelPes", [this] { dblResponsavelPes->setCurrentIndex(0); }, this)}));
    dblGrupoPes = combo(aba, "dblGrupoPes");
    f->addRow(QStringLiteral("Grupo Financeiro"),
              linha({dblGrupoPes, botaoLimpa(aba, "btnLimpaGrupoPes", [this] { dblGrupoPes->setCurrentIndex(0); }, this)}));
    dblEmpreendimentoPes = combo(aba, "dblEmpreendimentoPes");
    lblEmpreendimento = new QLabel(QStringLiteral("Empreendimento"), aba);
    lblEmpreendimento->setObjectName(QStringLiteral("lblEmpreendimento"));
    f->addRow(lblEmpreendimento,
              linha({dblEmpreendimentoPes,
                     botaoLimpa(aba, "btnLimpaEmpreendimentoPes", [this] { dblEmpreendimentoPes->setCurrentIndex(0); }, this)}));
    dblRitoPes = combo(aba, "dblRitoPes");
    auto* lblRito = new QLabel(QStringLiteral("Rito"), aba);
    f->addRow(lblRito, linha({dblRitoPes, botaoLimpa(aba, "btnLimpaRitoPes", [this] { dblRitoPes->setCurrentIndex(0); }, this)}));
    cbContas = combo(aba, "cbContas");
    auto* lblContas = new QLabel(QStringLiteral("Conta Cliente"), aba);
    f->addRow(lblContas, linha({cbContas, botaoLimpa(aba, "btnLimpaContas", [this] { cbContas->setCurrentIndex(0); }, this)}));
    cbOutraParte = combo(aba, "cbOutraParte");
    auto* lblOutraParte = new QLabel(QStringLiteral("Outra Parte"), aba);
    f->addRow(lblOutraParte,
              linha({cbOutraParte, botaoLimpa(aba, "btnLimpaOutraParte", [this] { cbOutraParte->setCurrentIndex(0); }, this)}));
    QPushButton* btnProcurar = botao(aba, "btnProcurar", QStringLiteral("&Procurar"));
    f->addRow(QString(), btnProcurar);

    const bool rito = folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveRitoESolicitante);
    for (QWidget* w : {static_cast<QWidget*>(lblRito), static_cast<QWidget*>(dblRitoPes)}) w->setVisible(rito);
    if (auto* b = aba->findChild<QPushButton*>(QStringLiteral("btnLimpaRitoPes"))) b->setVisible(rito);
    const bool ulmo = folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveContaOutraParte);
    for (QWidget* w : {static_cast<QWidget*>(lblContas), static_cast<QWidget*>(cbContas), static_cast<QWidget*>(lblOutraParte),
                       static_cast<QWidget*>(cbOutraParte)})
        w->setVisible(ulmo);
    for (const char* n : {"btnLimpaContas", "btnLimpaOutraParte"})
        if (auto* b = aba->findChild<QPushButton*>(QString::fromLatin1(n))) b->setVisible(ulmo);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(btnClientePes, &QPushButton::clicked, this,
                [this] { edtClientePes->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtClientePes->text())); });
    ui::conecta(btnSetorPes, &QPushButton::clicked, this,
                [this] { edtSetorPes->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), edtSetorPes->text())); });
    // The account filter follows the client text.
    ui::conecta(edtClientePes, &QLineEdit::editingFinished, this, [this] {
        if (!cbContas->isVisible()) return;
        if (edtClientePes->text().isEmpty()) {
            cbContas->clear();
            return;
        }
        cbContas->clear();
        cbContas->addItem(QString(), QVariant());
        db::Query q = core::database().query(
            QStringLiteral("SELECT Cliente, Codigo, Descricao FROM Rirod_ProjetoConta WHERE fold(Cliente) LIKE '%' || fold(:c) "
                           "|| '%' ORDER BY Cliente, Codigo"),
            {{QStringLiteral("c"), edtClientePes->text()}});
        q.exec();
        while (q.next()) cbContas->addItem(q.text(QStringLiteral("Codigo")) + QStringLiteral(" - ") + q.text(QStringLiteral("Descricao")), q.value(QStringLiteral("Codigo")));
    });
    core::travaCliente(edtClientePes);
    core::travaCliente(btnClientePes);
    if (rito && !core::session().lawyerCode.isEmpty())
        edtSetorPes->setText(folders::SetorDoAdvogado(core::database(), core::session().lawyerCode));
}

void TfrmPastaSimplificada::abreListas()
{
    preencheFiltro(dblResponsavelPes, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    preencheFiltro(dblGrupoPes, QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM Rirod_GrupoFinanceiro ORDER BY nome_grupofinanceiro"));
    preencheFiltro(dblEmpreendimentoPes, QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM Rirod_Empreendimento ORDER BY nome_empreendimento"));
    if (dblRitoPes->isVisibleTo(this))
        preencheFiltro(dblRitoPes, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito ORDER BY Codigo"));
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveContaOutraParte))
        preencheFiltro(cbOutraParte, QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Outra_Parte ORDER BY Descricao"));
    abreCodigosMov();
}

void TfrmPastaSimplificada::abreCodigosMov()
{
    // The movement codes of the folder's sector or of none, leaves only.
    const QString setor = qryPastas && qryPastas->isActive() && !qryPastas->isEmpty() ? texto(qryPastas->value(QStringLiteral("Setor")))
                                                                                       : QString();
    const QVariant atual = cbCodMov->currentData();
    cbCodMov->clear();
    cbCodMov->addItem(QString(), QVariant());
    db::Query q = core::database().query(
        QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' AND "
                       "(cm_setor = :s OR cm_setor IS NULL OR cm_setor = '') ORDER BY Descricao"),
        {{QStringLiteral("s"), setor}});
    q.exec();
    while (q.next()) cbCodMov->addItem(q.text(QStringLiteral("Descricao")), q.value(QStringLiteral("Codigo")));
    cbCodMov->setCurrentIndex(qMax(0, cbCodMov->findData(atual)));
}

QStringList TfrmPastaSimplificada::pastasSelecionadas() const
{
    QStringList pastas;
    if (m_grade && dxDBGrid1 && dxDBGrid1->selectionModel()) {
        for (const QModelIndex& i : dxDBGrid1->selectionModel()->selectedRows())
            pastas << texto(qryPastas->valueAt(i.row(), QStringLiteral("Codigo_Comp")));
    }
    return pastas;
}

// --- search ---

void TfrmPastaSimplificada::btnProcurarClick()
{
    FiltrosPastaSimplificada f;
    f.status = cbStatus->currentText();
    f.numero = edtNumeroPes->text();
    f.cliente = edtClientePes->text();
    f.descricao = edtDescricaoPes->text();
    f.setor = edtSetorPes->text();
    if (dblRitoPes->isVisibleTo(this)) f.rito = texto(dblRitoPes->currentData());
    f.advogado = texto(dblResponsavelPes->currentData());
    f.grupoFinanceiro = dblGrupoPes->currentData();
    f.empreendimento = dblEmpreendimentoPes->currentData();
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveContaOutraParte)) {
        f.contaCliente = texto(cbContas->currentData());
        f.outraParte = texto(cbOutraParte->currentData());
    }
    const db::SqlCondition c = CondicaoPesquisaPastaSimplificada(f);
    if (c.isEmpty() &&
        !ui::confirm(QStringLiteral("Nenhum filtro informado. Todas as pastas serão selecionadas. Deseja continuar?")))
        return;
    RefreshPasta(0);
    qryPastas->close();
    qryPastas->setSql(SqlPesquisaPastaSimplificada(c));
    qryPastas->clearParams();
    const db::Params p = ParametrosPesquisaPastaSimplificada(c);
    for (auto it = p.begin(); it != p.end(); ++it) qryPastas->setParam(it.key(), it.value());
    qryPastas->open();
    if (!m_codigoLembrado.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), m_codigoLembrado);
    if (m_grade)
        pgcPasta->setCurrentWidget(tbsDados);
    else
        dxDBTreeList1->setFocus();
}

// --- folder ---

void TfrmPastaSimplificada::BtInsereClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    qryPastas->append();
    DefaultsNovaPasta(*qryPastas);
    qryPastas->setValue(QStringLiteral("IDForm"), 0);
    pgcPasta->setCurrentWidget(tbsDados);
    if (m_grade)
        dxDBGrid1->setFocus();
    else
        edtCliente->setFocus();
}

void TfrmPastaSimplificada::botaoCliente()
{
    if (!editaPasta()) return;
    const bool nova = qryPastas->state() == DataSetState::Insert;
    const QString atual = texto(qryPastas->value(QStringLiteral("Cliente")));
    if (m_grade) {
        if (!nova) return;
        const QString cliente = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), atual);
        qryPastas->setValue(QStringLiteral("Cliente"), cliente);
        if (cliente.isEmpty()) return;
        QString codigo = cliente, numero;
        db::Database db = qryPastas->database();
        if (!FNumero_pasta(db, codigo, numero, texto(qryPastas->value(QStringLiteral("TipoP"))),
                           texto(qryPastas->value(QStringLiteral("Tribunal"))), texto(qryPastas->value(QStringLiteral("UF"))))) {
            qryPastas->setValue(QStringLiteral("Codigo"), QVariant());
            qryPastas->setValue(QStringLiteral("Numero"), QVariant());
            return;
        }
        qryPastas->setValue(QStringLiteral("Codigo"), codigo);
        qryPastas->setValue(QStringLiteral("Numero"), numero);
        return;
    }
    const QString operacao = nova && !folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::ClienteQualquerNaInsercao) ? QStringLiteral("IniciaCliAtivos") : QStringLiteral("Iniciacli");
    qryPastas->setValue(QStringLiteral("Cliente"), ui_common::escolheCodigo(operacao, atual));
    saiCliente();
}

// Ulmo installations: for a client whose English flag is set the type list
// holds the types with an English description and shows it.
void TfrmPastaSimplificada::ajustaListaTipos(bool porIngles)
{
    if (!folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveTiposEmIngles) || !qryPastas->isActive() || qryPastas->isEmpty()) return;
    const bool ingles = core::database()
                            .scalar(QStringLiteral("SELECT Ing FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                                    {{QStringLiteral("c"), qryPastas->value(QStringLiteral("Cliente"))}})
                            .toInt() != 0;
    qryTipoP->close();
    qryTipoP->setSql(ingles ? QStringLiteral("SELECT Codigo, DescricaoIngles AS Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' "
                                             "AND COALESCE(DescricaoIngles, '') <> '' ORDER BY ") +
                                  (porIngles ? QStringLiteral("DescricaoIngles") : QStringLiteral("Descricao"))
                            : QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    qryTipoP->open();
}

void TfrmPastaSimplificada::saiCliente()
{
    if (!m_grade) ajustaListaTipos(false);
    if (m_grade || qryPastas->state() != DataSetState::Insert) return;
    if (texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty()) return;
    NumeraPasta();
}

bool TfrmPastaSimplificada::NumeraPasta() { return NumeraPastaRegistro(*qryPastas, true); }

bool TfrmPastaSimplificada::gravaPasta()
{
    db::RecordSet& p = *qryPastas;
    if (!p.isEditing()) return false;
    if (!ui_common::VerificaCamposObrigatorios(this, qryPastas, QStringLiteral("gravar a pasta"))) return false;
    if (!VerificaGravacaoPastaSimplificada(p, m_codigoLembrado)) return false;
    db::Database db = p.database();
    // A key taken meanwhile is numbered again by this layout's own numbering.
    const auto numera = [&](QString& codigo, QString& numero) {
        if (!m_grade) return NumeraPastaMascaraRegistro(db, p, codigo, numero, true);
        codigo = texto(p.value(QStringLiteral("Cliente")));
        return FNumero_pasta(db, codigo, numero, texto(p.value(QStringLiteral("TipoP"))), texto(p.value(QStringLiteral("Tribunal"))),
                             texto(p.value(QStringLiteral("UF"))));
    };
    if (!GravaPastaRegistro(p, m_codigoLembrado, this, numera)) return false;
    qryPastas->refresh();
    if (!m_codigoLembrado.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), m_codigoLembrado);
    m_codigoLembrado.clear();
    return true;
}

void TfrmPastaSimplificada::BTgravaClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    gravaPasta();
}

void TfrmPastaSimplificada::BTcancelClick() { cancelaPasta(); }

void TfrmPastaSimplificada::BtOkClick() { okPasta([this] { return gravaPasta(); }); }

void TfrmPastaSimplificada::BtapagaClick()
{
    if (!qryPastas->isActive() || qryPastas->isEmpty() || qryPastas->isEditing()) return;
    const QString unidade = texto(qryPastas->value(QStringLiteral("Unidade")));
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return;
    if (!podeMovimentar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaSimplificadaApagar))) return;
    if (!ui::confirm(QStringLiteral("Ao apagar esta pasta, esta operação irá apagar todos os registros associados a ela. "
                                    "Deseja continuar?")))
        return;
    RefreshPasta(0);
    if (!ApagaPastaSimplificada(*qryPastas)) return;
    ui::information(QStringLiteral("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por segurança. "
                                   "Se desejar apague-os manualmente"));
    btnProcurarClick();
}

void TfrmPastaSimplificada::btnFechaClick() { mudaSituacao(true); }

void TfrmPastaSimplificada::btnReabreClick() { mudaSituacao(false); }

// Closing (fechar) or reopening: the selected folders by direct statements in
// the grid layout, the current folder through its save in the form layout;
// then the search again.
void TfrmPastaSimplificada::mudaSituacao(bool fechar)
{
    if (m_grade) {
        const QStringList pastas = pastasSelecionadas();
        if (pastas.isEmpty()) {
            ui::information(QStringLiteral("Favor selecionar pelo menos um registro."));
            return;
        }
        QStringList permitidas;
        for (const QString& p : pastas)
            if (core::PodeMovimentarPasta(p, true)) permitidas << p;
        db::Database db = qryPastas->database();
        if (fechar)
            FechaPastasGrade(db, permitidas);
        else
            ReabrePastasGrade(db, permitidas);
    } else {
        if (!editaPasta()) return;
        qryPastas->setValue(QStringLiteral("Status"), fechar ? QStringLiteral("Inativa") : QStringLiteral("Ativa"));
        qryPastas->setValue(QStringLiteral("Dt_Saida"), fechar ? QVariant(QDateTime(QDate::currentDate(), QTime(0, 0))) : QVariant());
        const QString pasta = pastaAtual(), cliente = texto(qryPastas->value(QStringLiteral("Cliente"))),
                      setor = texto(qryPastas->value(QStringLiteral("Setor")));
        if (!gravaPasta()) return;
        core::GravaSeg(QStringLiteral("TPastasSimpl"), fechar ? QStringLiteral("Fechar2") : QStringLiteral("Reabrir2"), pasta,
                       cliente, setor);
    }
    btnProcurarClick();
}

void TfrmPastaSimplificada::escolheContrato()
{
    if (editaPasta()) EscolheContratoPasta(*qryPastas, false);
}

void TfrmPastaSimplificada::abreContrato() { AbreContratoPasta(*qryPastas, this); }

void TfrmPastaSimplificada::infoContrato() { InfoContratoPasta(*qryPastas, this); }

void TfrmPastaSimplificada::procuraArquivo(db::RecordSet* rs)
{
    if (!rs->isActive() || (rs->isEmpty() && !rs->isEditing())) return;
    const QString arquivo = ui::prompts().openFile(QString(), QString(),
                                                   QStringLiteral("Arquivo do Word (*.doc);;Planilha do Excel (*.xls);;"
                                                                  "Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*)"));
    if (arquivo.isEmpty()) return;
    if (!rs->isEditing()) {
        if (rs == qryPastas) {
            if (!editaPasta()) return;
        } else {
            rs->edit();
        }
    }
    rs->setValue(QStringLiteral("Documento"), arquivo);
}

void TfrmPastaSimplificada::abreArquivo(db::RecordSet* rs)
{
    if (!rs->isActive() || rs->isEmpty()) return;
    const QString doc = texto(rs->value(QStringLiteral("Documento")));
    if (!doc.trimmed().isEmpty()) ui_common::ExecutaArquivo(doc);
}


// --- controls ---

void TfrmPastaSimplificada::ajustaControles()
{
    const bool ativa = qryPastas->isActive();
    const bool editando = qryPastas->isEditing();
    const bool vazia = !ativa || qryPastas->isEmpty();
    btnGED->setEnabled(ativa && !editando);
    BTcancel->setEnabled(editando);
    BTgrava->setEnabled(editando);
    BtInsere->setEnabled(!editando);
    Btapaga->setEnabled(!editando);
    const QString status = vazia ? QString() : texto(qryPastas->value(QStringLiteral("Status")));
    const bool disponivel = !editando && !vazia;
    btnFecha->setEnabled(disponivel && (m_grade || status != QLatin1String("Inativa")));
    btnReabre->setEnabled(disponivel && (m_grade || status == QLatin1String("Inativa")));
    pgcPasta->setTabEnabled(pgcPasta->indexOf(tbsMovimentacao), disponivel);
    dxDBTreeList1->setEnabled(!editando);
}

void TfrmPastaSimplificada::aoMudarPasta()
{
    ajustaControles();
    if (qryPastas->isEditing()) return;
    if (!m_grade) ajustaListaTipos(true);
    RefreshPasta(1);
}

void TfrmPastaSimplificada::RefreshPasta(int flag)
{
    if (qryMov->isEditing()) qryMov->cancel();
    qryMov->close();
    if (flag == 1 && qryPastas->isActive() && !qryPastas->isEmpty()) {
        qryMov->setParam(QStringLiteral("pasta"), pastaAtual());
        qryMov->open();
    }
    ajustaControlesMov();
}

void TfrmPastaSimplificada::ajustaControlesMov()
{
    const bool ativa = qryMov->isActive();
    const bool editando = qryMov->isEditing();
    BtGedMov->setEnabled(ativa && !editando);
    bbtGravar->setEnabled(editando);
    bbtCancelar->setEnabled(editando);
    bbtInsere->setEnabled(ativa && !editando);
    bbtApagar->setEnabled(ativa && !editando);
    pnlBotoesPasta->setVisible(!editando);
}

// --- registration ---

void registraTelasPastaSimplificada()
{
    ui_common::registerScreen(QStringLiteral("TfrmPastaSimplificada"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        if (auto* aberta = TfrmPastaSimplificada::instancia()) return aberta;
        return new TfrmPastaSimplificada(parent);
    });
    // Entry "abre(contract,client)".
    ui_common::registerScreen(QStringLiteral("TDescContrato"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r.entry);
        auto* caixa = new TDescContrato(parent);
        ui_common::DesabilitaMinimizar(caixa);
        caixa->abre(a.value(0).trimmed(), a.value(1).trimmed());
        return caixa;
    });
    // Entry "abre(contract)".
    ui_common::registerScreen(QStringLiteral("Tform_InfoContrato"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* caixa = new Tform_InfoContrato(parent);
        caixa->abre(argumentosEntrada(r.entry).value(0).trimmed());
        return caixa;
    });
}

} // namespace lavrix::folders_quick
