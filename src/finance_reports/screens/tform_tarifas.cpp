/*
 * Generates a bank fee for a date, account, launch type, amount and supplier, and lists the fees
 * of a day. The constructor reads the accounts the user may use once into m_contas, which serves
 * both the check on leaving an edit and the request for generation. Button2Click reloads the
 * launch types and fills the grid for the date typed, and it also runs once as the screen opens.
 * Button1Click parses the fields into a request, passes it to GeraTarifa and acts on the result:
 * it may clear the amount and show a message.
 */
#include "finance_reports/screens/tform_tarifas.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/rules/geracaotarifa.h"
#include "platform/report/format.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/telas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace lavrix::finance_reports {

namespace {

// Gives the widget its object name and returns it with its own type, so creation and assignment
// fit in one expression.
template <class T>
T* nomeTarifa(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QString textoTarifa(const char* t) { return QString::fromUtf8(t); }

} // namespace

TForm_tarifas::TForm_tarifas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_tarifas"));
    setWindowTitle(textoTarifa("Gera Tarifas Bancárias"));
    auto* g = new QGridLayout(this);
    const auto rotulo = [&](const char* t, int lin, int col) { g->addWidget(new QLabel(textoTarifa(t), this), lin, col); };
    rotulo("Data", 0, 0);
    EditData = nomeTarifa(new QLineEdit(this), "EditData");
    EditData->setInputMask(QStringLiteral("99/99/9999;_"));
    EditData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    g->addWidget(EditData, 0, 1);
    rotulo("Banco (Codigo)", 1, 0);
    EditBanco = nomeTarifa(new QLineEdit(this), "EditBanco");
    SpeedButton1 = nomeTarifa(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    g->addWidget(EditBanco, 1, 1);
    g->addWidget(SpeedButton1, 1, 2);
    rotulo("Tipo", 2, 0);
    TipoBox = nomeTarifa(new QComboBox(this), "TipoBox");
    g->addWidget(TipoBox, 2, 1, 1, 2);
    rotulo("Valor", 3, 0);
    Edit1 = nomeTarifa(new QLineEdit(this), "Edit1");
    g->addWidget(Edit1, 3, 1);
    rotulo("Banco (CGC)", 4, 0);
    Edit2 = nomeTarifa(new QLineEdit(this), "Edit2");
    SpeedButton2 = nomeTarifa(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    g->addWidget(Edit2, 4, 1);
    g->addWidget(SpeedButton2, 4, 2);
    DBGrid1 = nomeTarifa(new QTableWidget(0, 6, this), "DBGrid1");
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tipodoc"), QStringLiteral("Numdoc"), QStringLiteral("Valor"),
                                        QStringLiteral("Dt_aceite"), QStringLiteral("Tipolan"), QStringLiteral("Portador")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->addWidget(DBGrid1, 5, 0, 1, 4);
    auto* botoes = new QHBoxLayout;
    Button1 = nomeTarifa(new QPushButton(QStringLiteral("&Gerar"), this), "Button1");
    Button2 = nomeTarifa(new QPushButton(QStringLiteral("&Procurar"), this), "Button2");
    // Keeps Enter in an edit from pressing a button, above all "Gerar", which starts the
    // generation.
    for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    g->addLayout(botoes, 6, 0, 1, 4);

    const core::Session& s = core::session();
    // Read once per dialog: a change to the user's unit rights or to this parameter takes effect
    // here only when the screen is opened again.
    m_contas = LeContasPermitidas(core::database(),
                                  core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), s.unit,
                                  s.allUnits);

    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        const QString c = ui_common::Form_entrFin().IniciaBan(EditBanco->text());
        // Cancelling the picker, seen as an empty answer, keeps the account already typed.
        if (!c.isEmpty()) EditBanco->setText(c);
        EditBanco->setFocus();
    });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] {
        const QString c = ui_common::Form_entrcad().Iniciafor(Edit2->text());
        if (!c.isEmpty()) Edit2->setText(c);
        Edit2->setFocus();
    });
    ui_common::conectaSaida(EditBanco, this, [this] { EditBancoExit(); });
    ui_common::conectaSaida(Edit2, this, [this] { EditBancoExit(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    resize(620, 420);
    ui_common::AplicaRegrasTela(this);
    // The launch types and the fees of today as the screen opens.
    Button2Click();
}

void TForm_tarifas::carregaTipos()
{
    // Read again, the type chosen kept.
    const QVariant escolhido = TipoBox->currentData();
    TipoBox->clear();
    for (const TipoTarifa& t : TiposTarifa(core::database())) TipoBox->addItem(t.descricao.isEmpty() ? t.codigo : t.descricao, t.codigo);
    // A combo box selects its first item by itself when filled from empty, so the index is set
    // explicitly. On opening nothing was chosen and -1 leaves the box blank; a kept code that is
    // no longer in the list also gives -1, because findData does not find it.
    TipoBox->setCurrentIndex(escolhido.isValid() ? TipoBox->findData(escolhido) : -1);
}

void TForm_tarifas::EditBancoExit()
{
    const QString conta = EditBanco->text().trimmed();
    if (conta.isEmpty()) return;
    QString m;
    // The "-" is an internal mark: askBan came back empty, so the focus returns to the account
    // with no message from here. Otherwise recusaConta gives the reason for refusal, or an empty
    // text when the account is accepted. An empty account passes earlier, so the user can leave
    // the edit without filling it in.
    if (ui_common::Form_entrFin().askBan(conta, true).isEmpty()) m = QStringLiteral("-");
    else m = recusaConta(conta, m_contas);
    if (m.isEmpty()) return;
    if (m != QLatin1String("-")) ui::error(m);
    // Back to the account, once the focus change under way has ended.
    QTimer::singleShot(0, EditBanco, [e = EditBanco] { e->setFocus(); });
    EditBanco->setFocus();
}

void TForm_tarifas::Button2Click()
{
    carregaTipos();
    const QDate d = QDate::fromString(EditData->text(), QStringLiteral("dd/MM/yyyy"));
    // An incomplete or impossible date, such as 31/02/2024, skips the query and leaves the grid
    // empty.
    const QList<LinhaTarifa> l = d.isValid() ? TarifasDoDia(core::database(), d) : QList<LinhaTarifa>();
    DBGrid1->setRowCount(0);
    for (const LinhaTarifa& t : l) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        // The order must match the header labels set in the constructor, as the position in this
        // list is the column number.
        const QStringList v{t.tipodoc, t.numdoc, report::formatValue(t.valor.toVariant(), QStringLiteral("#,##0.00")),
                            t.dtAceite.toString(QStringLiteral("dd/MM/yyyy")), t.tipolan, t.portador};
        for (int c = 0; c < v.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(v[c]));
    }
}

void TForm_tarifas::Button1Click()
{
    PedidoTarifa p;
    p.data = QDate::fromString(EditData->text(), QStringLiteral("dd/MM/yyyy"));
    p.conta = EditBanco->text();
    p.tipoLan = TipoBox->currentData().toString();
    p.fornecedor = Edit2->text();
    const QString valor = Edit1->text().trimmed();
    // An empty amount is no error here: p.valor keeps its initial value and the request goes on.
    // Text that does not parse stops the generation.
    if (!valor.isEmpty()) {
        const std::optional<Currency> v = Currency::parseBr(valor);
        if (!v) {
            ui::error(QStringLiteral("'%1' não é um valor válido.").arg(valor));
            return;
        }
        p.valor = *v;
    }
    // The date is reported here only when type and account are both filled in. Without one of them
    // the request reaches GeraTarifa even with an invalid date, and the message shown is the one
    // it returns.
    if (!p.data.isValid() && !p.tipoLan.isEmpty() && !p.conta.trimmed().isEmpty()) {
        ui::error(QStringLiteral("'%1' não é uma data válida.").arg(EditData->text()));
        return;
    }
    p.usuario = core::session().userCode;
    p.momento = QDateTime::currentDateTime();
    p.contas = m_contas;
    const ResultadoTarifa r = GeraTarifa(core::database(), p);
    // Only the amount is cleared; date, account, type and supplier stay for the next fee.
    if (r.limpaValor) Edit1->clear();
    if (!r.mensagem.isEmpty()) ui::error(r.mensagem);
}

} // namespace lavrix::finance_reports
