// The layout of the simplified folder screen's "Dados" tab (the folder's
// fields, or the grid of folders when the installation uses it) and of its
// movements tab.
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
using ::lavrix::text::s;
} // namespace

void TfrmPastaSimplificada::montaCampos(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    if (m_grade) {
        dxDBGrid1 = gradeNomeada(aba, "dxDBGrid1", qryPastas,
                     {QStringLiteral("Cliente"), QStringLiteral("Codigo"), QStringLiteral("Numero"), QStringLiteral("Codigo_Comp"),
                      QStringLiteral("PRConta"), QStringLiteral("Advogado"), QStringLiteral("Descricao"), QStringLiteral("Setor"),
                      QStringLiteral("Dt_Cad"), QStringLiteral("TipoP"), QStringLiteral("Status"), QStringLiteral("Contrato"),
                      QStringLiteral("Documento")});
        dxDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection); // after the binding, which makes it single
        l->addWidget(dxDBGrid1, 2);
    }
    auto* g = new QGridLayout;
    l->addLayout(g);
    int r = 0;
    const auto add = [&](const QString& rotulo, QLayout* campo, int coluna = 0) {
        g->addWidget(new QLabel(rotulo, aba), r, coluna * 2);
        g->addLayout(campo, r, coluna * 2 + 1);
        if (coluna == 1) ++r;
    };
    const auto addW = [&](const QString& rotulo, QWidget* w, int coluna = 0) { add(rotulo, linhaControles({w}), coluna); };

    edtCliente = editNomeado(aba, "edtCliente");
    db::bindEdit(edtCliente, qryPastas, QStringLiteral("Cliente"));
    QPushButton* btnCliente = botao(aba, "btnCliente", QStringLiteral("..."));
    lblNomeCliente = new QLabel(aba);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    db::bindLabel(lblNomeCliente, qryPastas, QStringLiteral("NomeCliente"));
    add(QStringLiteral("Cliente"), linhaControles({edtCliente, btnCliente}));
    addW(QString(), lblNomeCliente, 1);
    QLineEdit* edtCodigo = editNomeado(aba, "edtCodigo");
    db::bindEdit(edtCodigo, qryPastas, QStringLiteral("Codigo"));
    QLineEdit* edtNumero = editNomeado(aba, "edtNumero");
    db::bindEdit(edtNumero, qryPastas, QStringLiteral("Numero"));
    add(QStringLiteral("Código - Número"), linhaControles({edtCodigo, edtNumero}));
    QLineEdit* edtCodFinal = editNomeado(aba, "edtCodFinal");
    db::bindEdit(edtCodFinal, qryPastas, QStringLiteral("Codigo_Comp"));
    edtCodFinal->setEnabled(false);
    addW(QStringLiteral("Código final"), edtCodFinal, 1);
    QLineEdit* edtDescricao = editNomeado(aba, "edtDescricao");
    db::bindEdit(edtDescricao, qryPastas, QStringLiteral("Descricao"));
    addW(QStringLiteral("Descrição"), edtDescricao);
    QComboBox* cbAdvogado = comboNomeado(aba, "cbAdvogado");
    auto* advogados = new db::RecordSet(core::database(),
                                        QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"), this);
    advogados->setObjectName(QStringLiteral("qryAdvogados"));
    advogados->open();
    db::bindLookupCombo(cbAdvogado, qryPastas, QStringLiteral("Advogado"), advogados, QStringLiteral("Codigo"),
                        QStringLiteral("Nome"));
    addW(QStringLiteral("Responsável"), cbAdvogado, 1);
    edtSetor = editNomeado(aba, "edtSetor");
    db::bindEdit(edtSetor, qryPastas, QStringLiteral("Setor"));
    QPushButton* btnSetor = botao(aba, "btnSetor", QStringLiteral("..."));
    add(QStringLiteral("Setor"), linhaControles({edtSetor, btnSetor}));
    auto* dtEntrada = new QDateTimeEdit(aba);
    dtEntrada->setObjectName(QStringLiteral("dtEntrada"));
    dtEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtEntrada, qryPastas, QStringLiteral("Dt_Cad"));
    addW(QStringLiteral("Data ent."), dtEntrada, 1);
    cbTipoP = comboNomeado(aba, "cbTipoP");
    auto* tipos = qryTipoP = new db::RecordSet(core::database(),
                                    QStringLiteral("SELECT Codigo, Descricao, DescricaoIngles FROM Rirod_TipoP WHERE "
                                                   "Codigo NOT LIKE '%.' ORDER BY Descricao"),
                                    this);
    tipos->setObjectName(QStringLiteral("qryTipoP"));
    tipos->open();
    db::bindLookupCombo(cbTipoP, qryPastas, QStringLiteral("TipoP"), tipos, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    add(QStringLiteral("Tipo do projeto / processo"),
        linhaControles({cbTipoP, botaoLimpa(aba, "btnLimpaTipoP", [this] {
                   if (editaPasta()) qryPastas->setValue(QStringLiteral("TipoP"), QVariant());
               }, this)}));
    cbStatusPasta = comboNomeado(aba, "cbStatusPasta");
    cbStatusPasta->addItems(statusPastas());
    db::bindComboBox(cbStatusPasta, qryPastas, QStringLiteral("Status"));
    addW(QStringLiteral("Status"), cbStatusPasta, 1);
    QLineEdit* edtContrato = editNomeado(aba, "edtContrato");
    db::bindEdit(edtContrato, qryPastas, QStringLiteral("Contrato"));
    QPushButton* btnContrato = botao(aba, "btnContrato", QStringLiteral("..."));
    QPushButton* btnAbreContrato = botao(aba, "btnAbreContrato", QStringLiteral("Abrir"));
    QPushButton* btnInfoContrato = botao(aba, "btnInfoContrato", QStringLiteral("Info"));
    add(QStringLiteral("Contrato"), linhaControles({edtContrato, btnContrato, btnAbreContrato, btnInfoContrato}));
    QLineEdit* edtConta = editNomeado(aba, "edtConta");
    db::bindEdit(edtConta, qryPastas, QStringLiteral("PRConta"));
    QPushButton* btnConta = botao(aba, "btnConta", QStringLiteral("..."));
    add(QStringLiteral("Conta / ident. cliente"), linhaControles({edtConta, btnConta}), 1);
    QLineEdit* edtDocumento = editNomeado(aba, "edtDocumento");
    db::bindEdit(edtDocumento, qryPastas, QStringLiteral("Documento"));
    QPushButton* btnProcuraArquivo = botao(aba, "btnProcuraArquivo", QStringLiteral("Procurar"));
    QPushButton* btnAbreArquivo = botao(aba, "btnAbreArquivo", QStringLiteral("Abrir"));
    QPushButton* btnIntegracaoGED = botao(aba, "btnIntegracaoGED", QStringLiteral("Integração"));
    add(QStringLiteral("Localização do arquivo"), linhaControles({edtDocumento, btnProcuraArquivo, btnAbreArquivo, btnIntegracaoGED}));
    btnGED = botao(aba, "btnGED", QStringLiteral("GED"));
    addW(QString(), btnGED, 1);
    // Ulmo installations: the folder's other party.
    cbParte = comboNomeado(aba, "cbParte");
    auto* partes = new db::RecordSet(core::database(), QStringLiteral("SELECT Descricao FROM Rirod_Outra_Parte ORDER BY Descricao"), this);
    partes->setObjectName(QStringLiteral("qryOutraParte"));
    auto* lblParte = new QLabel(QStringLiteral("Parte"), aba);
    g->addWidget(lblParte, r, 0);
    g->addLayout(linhaControles({cbParte, botaoLimpa(aba, "btnLimpaParte", [this] {
                            if (editaPasta()) qryPastas->setValue(QStringLiteral("OutraParte"), QVariant());
                        }, this)}),
                 r, 1);
    // Tessar and Norvik installations: the rite and the requester.
    dbeRito = comboNomeado(aba, "dbeRito");
    auto* ritos = new db::RecordSet(core::database(),
                                    QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito WHERE COALESCE(Inativo, 0) = 0 ORDER BY Codigo"),
                                    this);
    ritos->setObjectName(QStringLiteral("qryRito"));
    auto* lblRito = new QLabel(QStringLiteral("Rito"), aba);
    g->addWidget(lblRito, r, 2);
    g->addLayout(linhaControles({dbeRito, botaoLimpa(aba, "btnLimpaRito", [this] {
                            if (editaPasta()) qryPastas->setValue(QStringLiteral("Rito"), QVariant());
                        }, this)}),
                 r, 3);
    ++r;
    gbSolicitante = new QGroupBox(QStringLiteral("Email do Solicitante (se mais de um, separa com ; )"), aba);
    gbSolicitante->setObjectName(QStringLiteral("gbSolicitante"));
    auto* gl = new QVBoxLayout(gbSolicitante);
    auto* memEmail = new QPlainTextEdit(gbSolicitante);
    memEmail->setObjectName(QStringLiteral("memEmailSolicitante"));
    memEmail->setMaximumHeight(50);
    db::bindMemo(memEmail, qryPastas, QStringLiteral("ADV_OUTRAPARTE"));
    gl->addWidget(memEmail);
    gl->addWidget(new QLabel(QStringLiteral("Descrição do pedido/problema."), gbSolicitante));
    auto* memObs = new QPlainTextEdit(gbSolicitante);
    memObs->setObjectName(QStringLiteral("memObs"));
    db::bindMemo(memObs, qryPastas, QStringLiteral("Obs"));
    gl->addWidget(memObs);
    l->addWidget(gbSolicitante, 1);
    if (!m_grade) l->addStretch();

    const bool ulmo = folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveContaOutraParte);
    const bool tessar = folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaLeveRitoESolicitante);
    if (ulmo) {
        partes->open();
        db::bindLookupCombo(cbParte, qryPastas, QStringLiteral("OutraParte"), partes, QStringLiteral("Descricao"),
                            QStringLiteral("Descricao"));
    }
    if (tessar) {
        ritos->open();
        db::bindLookupCombo(dbeRito, qryPastas, QStringLiteral("Rito"), ritos, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    }
    for (QWidget* w : {static_cast<QWidget*>(lblParte), static_cast<QWidget*>(cbParte)}) w->setVisible(ulmo);
    aba->findChild<QPushButton*>(QStringLiteral("btnLimpaParte"))->setVisible(ulmo);
    for (QWidget* w : {static_cast<QWidget*>(lblRito), static_cast<QWidget*>(dbeRito), static_cast<QWidget*>(gbSolicitante)})
        w->setVisible(tessar);
    aba->findChild<QPushButton*>(QStringLiteral("btnLimpaRito"))->setVisible(tessar);

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { botaoCliente(); });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { saiCliente(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        qryPastas->setValue(QStringLiteral("Setor"),
                            ui_common::escolheCodigo(QStringLiteral("IniciaSet"), textoValor(qryPastas->value(QStringLiteral("Setor")))));
    });
    ui::conecta(btnConta, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const auto conta = ui_common::escolheCodigos({QStringLiteral("IniciaCon"), textoValor(qryPastas->value(QStringLiteral("PRConta"))),
                                                     false, std::nullopt, textoValor(qryPastas->value(QStringLiteral("Cliente")))});
        if (conta) qryPastas->setValue(QStringLiteral("PRConta"), *conta);
    });
    ui::conecta(btnContrato, &QPushButton::clicked, this, [this] { escolheContrato(); });
    ui::conecta(btnAbreContrato, &QPushButton::clicked, this, [this] { abreContrato(); });
    ui::conecta(btnInfoContrato, &QPushButton::clicked, this, [this] { infoContrato(); });
    ui::conecta(btnProcuraArquivo, &QPushButton::clicked, this, [this] { procuraArquivo(qryPastas); });
    ui::conecta(btnAbreArquivo, &QPushButton::clicked, this, [this] { abreArquivo(qryPastas); });
    ui::conecta(btnIntegracaoGED, &QPushButton::clicked, this, [this] {
        ExecutaComandoIntegracao(core::datamGer().sistemaTexto(QStringLiteral("comando_jed")), QStringLiteral("%p"), pastaAtual());
    });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] {
        if (!pastaAtual().isEmpty()) ui_common::AbreGED(QStringLiteral("Pastas"), pastaAtual());
    });
    // Tessar and Norvik: the exit date follows the status chosen while editing.
    ui::conecta(cbStatusPasta, &QComboBox::activated, this, [this](int) {
        if (!folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaInativaDataSaida) || !qryPastas->isEditing()) return;
        qryPastas->setValue(QStringLiteral("Dt_Saida"), cbStatusPasta->currentText() == QLatin1String("Inativa")
                                                            ? QVariant(QDateTime::currentDateTime())
                                                            : QVariant());
    });
}

void TfrmPastaSimplificada::montaMovimentacoes(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    grdMov = gradeNomeada(aba, "grdMov", qryMov,
                 {QStringLiteral("Ident"), QStringLiteral("Data"), QStringLiteral("Advogado"), QStringLiteral("NomeMovimentacao"),
                  QStringLiteral("Descricao"), QStringLiteral("Documento")});
    l->addWidget(grdMov, 2);
    auto* g = new QGridLayout;
    auto* dtMov = new QDateTimeEdit(aba);
    dtMov->setObjectName(QStringLiteral("dtMov"));
    dtMov->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtMov, qryMov, QStringLiteral("Data"));
    g->addWidget(new QLabel(QStringLiteral("Data"), aba), 0, 0);
    g->addWidget(dtMov, 0, 1);
    QComboBox* cbAdvMov = comboNomeado(aba, "cbAdvMov");
    auto* advogados = new db::RecordSet(core::database(), QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"), this);
    advogados->open();
    db::bindLookupCombo(cbAdvMov, qryMov, QStringLiteral("Advogado"), advogados, QStringLiteral("Codigo"), QStringLiteral("Nome"));
    g->addWidget(new QLabel(QStringLiteral("Advogado"), aba), 0, 2);
    g->addLayout(linhaControles({cbAdvMov, botaoLimpa(aba, "btnLimpaAdvMov", [this] {
                            if (qryMov->isEditing()) qryMov->setValue(QStringLiteral("Advogado"), QVariant());
                        }, this)}),
                 0, 3);
    cbCodMov = comboNomeado(aba, "cbCodMov");
    g->addWidget(new QLabel(QStringLiteral("Movimentação"), aba), 1, 0);
    g->addWidget(cbCodMov, 1, 1, 1, 3);
    cbCodMov->addItem(QString(), QVariant());
    db::bindComboBox(cbCodMov, qryMov, QStringLiteral("CodMov"));
    auto* memDescricao = new QPlainTextEdit(aba);
    memDescricao->setObjectName(QStringLiteral("memDescricaoMov"));
    memDescricao->setMaximumHeight(70);
    db::bindMemo(memDescricao, qryMov, QStringLiteral("Descricao"));
    g->addWidget(new QLabel(QStringLiteral("Descrição"), aba), 2, 0);
    g->addWidget(memDescricao, 2, 1, 1, 3);
    edtDocumentoMov = editNomeado(aba, "edtDocumentoMov");
    db::bindEdit(edtDocumentoMov, qryMov, QStringLiteral("Documento"));
    QPushButton* bProcura = botao(aba, "btnProcurarArquivoMovimentacoes", QStringLiteral("Procurar"));
    QPushButton* bAbre = botao(aba, "btnAbrirArquivoMovimentacoes", QStringLiteral("Abrir"));
    QPushButton* bInteg = botao(aba, "btnIntegracaoGEDMovimentacoes", QStringLiteral("Integração"));
    g->addWidget(new QLabel(QStringLiteral("Documento"), aba), 3, 0);
    g->addLayout(linhaControles({edtDocumentoMov, bProcura, bAbre, bInteg}), 3, 1, 1, 3);
    l->addLayout(g);
    auto* bl = new QHBoxLayout;
    const BotoesMovimentacao botoesMov = criaBotoesMovimentacao(aba, QStringLiteral("GED"), false);
    bbtInsere = botoesMov.inserir;
    bbtGravar = botoesMov.gravar;
    bbtCancelar = botoesMov.cancelar;
    bbtApagar = botoesMov.apagar;
    BtGedMov = botoesMov.ged;
    botoesMov.novaFicha->setToolTip(QStringLiteral("Nova FT para a movimentação"));
    btnDigita = botao(aba, "btnDigita", QStringLiteral("Digitalização de documentos"));
    for (QPushButton* b : botoesMov.ordem) bl->addWidget(b);
    bl->addWidget(btnDigita);
    bl->addStretch();
    l->addLayout(bl);

    ui::conecta(btnDigita, &QPushButton::clicked, this, [this] { btnDigitaClick(); });
    ui::conecta(bProcura, &QPushButton::clicked, this, [this] { procuraArquivo(qryMov); });
    ui::conecta(bAbre, &QPushButton::clicked, this, [this] { abreArquivo(qryMov); });
    ui::conecta(bInteg, &QPushButton::clicked, this, [this] {
        ExecutaComandoIntegracao(core::datamGer().sistemaTexto(QStringLiteral("comando_jed_mov")), QStringLiteral("%m"),
                                 textoValor(qryMov->value(QStringLiteral("Ident"))));
    });
}

} // namespace lavrix::folders_quick
