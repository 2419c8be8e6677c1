/*
 * Collects a client, an amount, a note, an invoice number, a unit and a title, and turns them into
 * a receipt shown as a report. The constructor lays out the controls, fills the unit list and ties
 * it to the session's rights. Button1Click then reads the controls afresh, looks up the company
 * and client data for the unit, has the taxes calculated and hands the finished report to the
 * viewer. The dialog stays open afterwards, so the fields can be changed and previewed again.
 */
#include "finance_reports/screens/tform_recibo.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/clienterecibo.h"
#include "finance_reports/reports/relatoriorecibo.h"
#include "finance_reports/rules/recibohonorarios.h"
#include "payables/data/baixas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/listarestrita.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::finance_reports {

namespace {

// Hands back the widget it has named, with its concrete type, so a control can be created, named
// and assigned to its member in one expression.
template <class T>
T* nomeRecibo(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

TForm_recibo::TForm_recibo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_recibo"));
    setWindowTitle(QStringLiteral("Recibo de Faturas"));
    auto* g = new QGridLayout(this);
    int lin = 0;
    // Reads lin by reference at the moment of the call, so a label goes on the current row. The
    // last widget added to a row advances lin: "Cliente" lands on row 0, SpeedButton6 closes that
    // row with lin++, and "Valor" lands on row 1.
    const auto rotulo = [&](const char* t) { g->addWidget(new QLabel(QString::fromUtf8(t), this), lin, 0); };

    rotulo("Cliente");
    Edit1 = nomeRecibo(new QLineEdit(this), "Edit1");
    SpeedButton6 = nomeRecibo(new QToolButton(this), "SpeedButton6");
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(QStringLiteral("Pesquisar cliente"));
    g->addWidget(Edit1, lin, 1);
    g->addWidget(SpeedButton6, lin++, 2);
    rotulo("Valor");
    Edit2 = nomeRecibo(new QLineEdit(this), "Edit2");
    g->addWidget(Edit2, lin++, 1);
    rotulo("Observação");
    Memo1 = nomeRecibo(new QPlainTextEdit(this), "Memo1");
    Memo1->setMaximumHeight(70);
    Memo1->setTabChangesFocus(true);
    g->addWidget(Memo1, lin++, 1, 1, 2);
    rotulo("Número Fatura");
    Edit3 = nomeRecibo(new QLineEdit(this), "Edit3");
    g->addWidget(Edit3, lin++, 1);
    rotulo("Unidade");
    dbUnidade = nomeRecibo(new ui_common::ListaRestrita(this), "dbUnidade");
    ui_common::restringeUnidadesAtivas(dbUnidade);
    // The blank entry must stay first: index 0 means "no unit" both for spUnidade's click and for
    // the preset below.
    dbUnidade->addItem(QString(), QString());
    for (const payables::ItemListaBaixas& u : payables::UnidadesBaixas(core::database()))
        dbUnidade->addItem(u.descricao.isEmpty() ? u.codigo : u.descricao, u.codigo);
    spUnidade = nomeRecibo(new QToolButton(this), "spUnidade");
    spUnidade->setText(QStringLiteral("X"));
    spUnidade->setToolTip(QStringLiteral("Limpar a unidade"));
    g->addWidget(dbUnidade, lin, 1);
    g->addWidget(spUnidade, lin++, 2);
    Ret_box = nomeRecibo(new QCheckBox(QStringLiteral("Não Reter Impostos"), this), "Ret_box");
    g->addWidget(Ret_box, lin++, 1);
    rotulo("Título do Recibo");
    edtTitulo = nomeRecibo(new QLineEdit(this), "edtTitulo");
    g->addWidget(edtTitulo, lin++, 1, 1, 2);
    auto* botoes = new QHBoxLayout;
    Button1 = nomeRecibo(new QPushButton(QStringLiteral("Preview"), this), "Button1");
    Button2 = nomeRecibo(new QPushButton(QStringLiteral("Sair"), this), "Button2");
    // Push buttons in a dialog are auto-default; without this, Enter could press one of them
    // instead of moving the focus.
    for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    g->addLayout(botoes, lin, 0, 1, 3);

    // The unit: chosen only by a user of every unit; preset to the user's own.
    const core::Session& sessao = core::session();
    dbUnidade->setEnabled(sessao.allUnits);
    spUnidade->setEnabled(sessao.allUnits);
    // A unit that is not in the list makes findData return -1, which qMax turns into 0, the blank
    // entry. The preset also applies when the list is disabled, since that blocks only the user's
    // input.
    if (!sessao.unit.trimmed().isEmpty()) dbUnidade->setCurrentIndex(qMax(0, dbUnidade->findData(sessao.unit.trimmed())));

    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Memo1),
                       static_cast<QWidget*>(Edit3), static_cast<QWidget*>(dbUnidade), static_cast<QWidget*>(Ret_box),
                       static_cast<QWidget*>(edtTitulo)})
        w->installEventFilter(this);

    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] {
        const QString escolhido = ui_common::Form_entrcad().Iniciacli(Edit1->text());
        // An empty answer from the picker leaves the typed client as it was.
        if (!escolhido.isEmpty()) Edit1->setText(escolhido);
    });
    ui::conecta(spUnidade, &QToolButton::clicked, this, [this] { dbUnidade->setCurrentIndex(0); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { reject(); });
    resize(460, 340);
    ui_common::AplicaRegrasTela(this);
}

bool TForm_recibo::eventFilter(QObject* o, QEvent* e)
{
    // Enter moves to the next control.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Returning true keeps the key from the control, so in Memo1 Enter leaves the memo and
            // adds no line. The two buttons and the tool buttons have no filter and keep their
            // usual keys.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Only the client is required here. The amount goes to ValorDigitadoRecibo as typed, and the unit
// is an empty string when the blank entry is selected. That same unit serves the company data, the
// client data and the tax calculation, so the three parts of the receipt agree.
void TForm_recibo::Button1Click()
{
    const QString cliente = Edit1->text().trimmed();
    if (cliente.isEmpty()) {
        ui::information(QStringLiteral("Cliente deve ser informado."));
        return;
    }
    const QString unidade = dbUnidade->currentData().toString().trimmed();
    core::TDatam_Ger& dm = core::datamGer();
    ReciboImpressao r;
    r.empresa = shell::LeEmpresaRelatorio(unidade);
    r.logo = core::PosicaoLogo::doSistema();
    r.titulo = edtTitulo->text();
    r.numeroFatura = Edit3->text();
    r.observacao = Memo1->toPlainText();
    r.dravik = dm.instalacao() == QLatin1String("Dravik");
    r.cliente = LeClienteRecibo(core::database(), cliente, unidade);
    PedidoRecibo p;
    p.valor = ValorDigitadoRecibo(Edit2->text());
    p.cliente = cliente;
    p.unidade = unidade;
    p.naoReter = Ret_box->isChecked();
    p.hoje = QDate::currentDate();
    r.calculo = CalculaReciboHonorarios(p);
    // The report is owned here and lent to the viewer by reference; it is destroyed when this
    // method returns.
    std::unique_ptr<report::BandedReport> rel = MontaReciboHonorarios(r);
    ui_common::ExibeRelatorio(*rel, QStringLiteral("RECIBO"));
}

} // namespace lavrix::finance_reports
