#include "payables/screens/tform_liberapgfx.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "payables/screens/painelcambioliberapgfx.h"
#include "payables/screens/tform_cheque.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_liberapg.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/painelprogresso.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

QString sfx(const char* t) { return QString::fromUtf8(t); }

const QString kFormatoDataFX = QStringLiteral("dd/MM/yyyy");

QLineEdit* campoLiberapgFX(QWidget* pai, const char* nome, bool data = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(sfx(nome));
    if (data) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setProperty("tag", 547);
    }
    return e;
}

} // namespace

TForm_LiberapgFX::TForm_LiberapgFX(QWidget* parent) : QDialog(parent)
{
    setObjectName(sfx("Form_LiberapgFX"));
    setWindowTitle(sfx("Baixa de Conta(s)"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto rotulo = [&](const char* texto, QWidget* buddy, int linha, int coluna) {
        auto* l = new QLabel(sfx(texto), this);
        l->setBuddy(buddy);
        g->addWidget(l, linha, coluna);
    };
    DbEdit1 = campoLiberapgFX(this, "DbEdit1");
    DbEdit1->setMaxLength(6);
    rotulo("Tipo Doc.", DbEdit1, 0, 0);
    g->addWidget(DbEdit1, 0, 1);
    Edit2 = campoLiberapgFX(this, "Edit2");
    Edit2->setMaxLength(15);
    rotulo("Número", Edit2, 0, 2);
    g->addWidget(Edit2, 0, 3);
    Button4 = new QPushButton(sfx("<- Numerar"), this);
    Button4->setObjectName(sfx("Button4"));
    g->addWidget(Button4, 0, 4);
    MaskEdit1 = campoLiberapgFX(this, "MaskEdit1", true);
    rotulo("Data", MaskEdit1, 1, 0);
    g->addWidget(MaskEdit1, 1, 1);
    MaskEdit2 = campoLiberapgFX(this, "MaskEdit2", true);
    rotulo("Conciliação", MaskEdit2, 1, 2);
    g->addWidget(MaskEdit2, 1, 3);
    Edit1 = campoLiberapgFX(this, "Edit1");
    rotulo("Banco", Edit1, 2, 0);
    g->addWidget(Edit1, 2, 1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(sfx("SpeedButton1"));
    SpeedButton1->setText(sfx("..."));
    SpeedButton1->setToolTip(sfx("Procura no Arquivo"));
    g->addWidget(SpeedButton1, 2, 2);
    lblConta = new QLabel(this);
    lblConta->setObjectName(sfx("lblConta"));
    g->addWidget(lblConta, 2, 3, 1, 2);
    // FormCreate: the observation takes the space of the hidden currency panel.
    pnlCambio = new PainelCambioLiberapgFX(this);
    pnlCambio->hide();
    g->addWidget(pnlCambio, 3, 0, 1, 5);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(sfx("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(90);
    rotulo("Observações", Memo1, 4, 0);
    g->addWidget(Memo1, 4, 1, 1, 4);

    pnlProgresso = new ui::PainelProgresso(this);
    v->addWidget(pnlProgresso);

    auto* botoes = new QHBoxLayout;
    btcheque = new QPushButton(sfx("&Imprime Cheque"), this);
    btcheque->setObjectName(sfx("btcheque"));
    btcheque->setToolTip(sfx("Imprime Pedido"));
    BitBtn1 = new QPushButton(sfx("&Sim"), this);
    BitBtn1->setObjectName(sfx("BitBtn1"));
    BitBtn2 = new QPushButton(sfx("&Não"), this);
    BitBtn2->setObjectName(sfx("BitBtn2"));
    for (QPushButton* b : {Button4, btcheque, BitBtn1, BitBtn2}) b->setAutoDefault(false);
    botoes->addWidget(btcheque);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);

    ui_common::conectaSaida(Edit1, this, [this] { Edit1Exit(); });
    ui::conecta(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(pnlCambio, &PainelCambioLiberapgFX::baseAlterada, this, [this] { tipoCambioClick(); });
    ui::conecta(btcheque, &QPushButton::clicked, this, [this] { btchequeClick(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });

    db::Database db = core::database();
    m_config = LeConfiguracaoLiberapg(db);
    m_verificaDuplicidade = core::datamGer().LeParametroLogico(sfx("VerificarDuplicidadeCPR"));
    CompletaTiposDocLiberapg(DbEdit1);
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

void TForm_LiberapgFX::prepara(int modo, const QList<int>& cprIdents, bool multiplasMoedas)
{
    m_modo = modo == modofx::Selecao ? modofx::Selecao : modofx::Faixa;
    m_idents = cprIdents;
    m_multiplasMoedas = multiplasMoedas;
    m_baixadas = 0;
    setWindowTitle(TituloLiberapgFX(m_modo));
    pnlCambio->setVisible(m_multiplasMoedas);
    if (m_multiplasMoedas) pnlCambio->reinicia(dataDe(MaskEdit1).date(), true);
    ui_common::DesabilitaMinimizar(this);
}

void TForm_LiberapgFX::inicia(int modo, const QList<int>& cprIdents, bool multiplasMoedas)
{
    prepara(modo, cprIdents, multiplasMoedas);
    exec();
}

void TForm_LiberapgFX::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    DbEdit1->setFocus();
    if (m_multiplasMoedas) pnlCambio->reinicia(dataDe(MaskEdit1).date(), true);
}

void TForm_LiberapgFX::done(int r)
{
    // Closed while the batch runs: the batch is cancelled and the dialog stays.
    if (m_baixando) {
        pnlProgresso->btnCancelar->click();
        return;
    }
    // FormClose: pending edits of the screen's records and payments are cancelled.
    if (TForm_cpr* tela = telaCpr()) {
        if (tela->baixas().isEditing()) tela->baixas().cancel();
        if (tela->cpr().isEditing()) tela->cpr().cancel();
    }
    QDialog::done(r);
}

TForm_cpr* TForm_LiberapgFX::telaCpr() const { return qobject_cast<TForm_cpr*>(parentWidget()); }

QDateTime TForm_LiberapgFX::dataDe(const QLineEdit* e) const
{
    const QDate d = QDate::fromString(e->text().trimmed(), kFormatoDataFX);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

bool TForm_LiberapgFX::preenchida(const QLineEdit* e) const
{
    QString t = e->text();
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return !t.trimmed().isEmpty();
}

void TForm_LiberapgFX::Button4Click() { Edit2->setText(QString::number(core::ProximoNumero(core::database(), sfx("CPR")))); }

void TForm_LiberapgFX::SpeedButton1Click()
{
    Edit1->setText(ui_common::Form_entrFin().IniciaBanAtivo(Edit1->text()));
    Edit1Exit();
}

void TForm_LiberapgFX::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    lblConta->clear();
    if (codigo.isEmpty()) return;
    if (ui_common::Form_entrFin().askBan(codigo, false).isEmpty()) {
        Edit1->setFocus();
        return;
    }
    lblConta->setText(DescricaoDaConta(core::database(), codigo));
}

void TForm_LiberapgFX::tipoCambioClick() { pnlCambio->reinicia(dataDe(MaskEdit1).date(), false); }

void TForm_LiberapgFX::btchequeClick()
{
    db::Database db = core::database();
    TForm_cpr* tela = telaCpr();
    // 1. The payee of the screen's current record.
    QString nominal;
    if (tela && tela->cpr().isActive() && !tela->cpr().isEmpty())
        nominal = RazaoFornecedorLiberapg(db, tela->cpr().value(sfx("Cliente")).toString());
    // 2. The note.
    const bool daSelecao = TemAjusteLiberapgFX(core::datamGer().instalacao(), DiferencaLiberapgFX::ChequeDaSelecao);
    if (!daSelecao) ui::information(AvisoChequeLiberapgFX(m_modo));
    // 3. The total: the screen's records or the selection.
    const bool nenhumaSelecionada =
        !tela || ui_common::linhasSelecionadas(tela->cxGridCprDBTableView).isEmpty();
    const bool todas = tela && ((m_modo == modofx::Faixa && !daSelecao) || nenhumaSelecionada);
    QList<int> idents = m_idents;
    if (todas) {
        idents.clear();
        for (int i = 0; i < tela->cpr().recordCount(); ++i) idents << tela->cpr().valueAt(i, sfx("Cpr_ident")).toInt();
    }
    const TotalChequeLiberapgFX total = SomaChequeLiberapgFX(LeChequeLiberapgFX(db, idents), !todas);
    if (total.recusa) {
        // A receivable among the screen's records puts the screen back on
        // its first record; a refused selection, and every cheque, leave the
        // current record where it was.
        if (todas && tela->cpr().isActive()) tela->cpr().first();
        ui::error(*total.recusa);
        return;
    }
    // 4. The cheque dialog with the total and the settlement date.
    QWidget* w = ui_common::createScreen(sfx("TForm_cheque"), this);
    auto* cheque = qobject_cast<TForm_cheque*>(w);
    if (!cheque) {
        delete w;
        return;
    }
    cheque->preenche(nominal, total.total.rounded(2), dataDe(MaskEdit1).date());
    cheque->exec();
    delete cheque;
}

namespace {

QWidget* criaTelaLiberapgFX(QWidget* pai, const ui_common::ScreenRequest&) { return new TForm_LiberapgFX(pai); }

} // namespace

void registraTelaLiberapgFX() { ui_common::registerScreen(sfx("TForm_LiberapgFX"), criaTelaLiberapgFX); }

} // namespace lavrix::payables
