/*
 * Works out the minutes between two typed times, keeps a running total and writes either one into
 * the time-sheet record being edited. Control runs in steps the user triggers: calcula sets the
 * difference, somaAcumulado adds or subtracts that stored difference, and transfere copies the
 * displayed text into the record. The numeric members drive the arithmetic while the read-only
 * fields show them, so both must change together. Nothing here posts the record; AbreCalculoHoras
 * only puts it into edit and manages the buttons around the modal dialog.
 */
#include "ui_common/tform_calchora.h"

#include "core/routines/datas.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

// Switches autoDefault off so that Enter in a time field does not press one of the dialog's
// buttons.
QPushButton* botao(QWidget* parent, const QString& nome, const QString& texto, bool plano = false)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setFlat(plano);
    return b;
}

// A time text into a field of the time sheet: a time field takes the time
// of day (on the day zero); a text field the text itself.
void gravaHora(db::RecordSet* ficha, const QString& campo, const QString& texto)
{
    db::Field& f = ficha->fieldByName(campo);
    // A column of unknown type is treated as text and receives the string untouched.
    if (f.type() == db::ColumnType::Text || f.type() == db::ColumnType::Unknown) {
        f.setValue(texto);
        return;
    }
    const std::optional<QDateTime> hora = core::TextoParaDataHora(texto.trimmed());
    // Text that cannot be read as a time sets the field to null instead of keeping its earlier
    // value.
    f.setValue(hora ? QVariant(*hora) : QVariant());
}

} // namespace

// The record set is only borrowed: it must outlive the dialog. A null one is accepted here and
// reported by transfere.
TForm_CalcHora::TForm_CalcHora(db::RecordSet* ficha, int alvo, QWidget* parent)
    : QDialog(parent), m_ficha(ficha), m_alvo(alvo)
{
    setObjectName(QStringLiteral("Form_CalcHora"));
    setWindowTitle(QStringLiteral("Cálculo de Horas"));
    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    auto hora = [&](const QString& nome, const QString& rotulo, int linha, bool leitura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        if (leitura) {
            e->setReadOnly(true);
            e->setText(QStringLiteral("00:00"));
        } else {
            // This mask leaves its digits optional and does not limit hours or minutes, so the
            // text can be incomplete when it is read.
            e->setInputMask(QStringLiteral("00:00"));
        }
        e->setMaximumWidth(70);
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(e);
        campos->addWidget(l, linha, 0, Qt::AlignRight);
        campos->addWidget(e, linha, 1);
        return e;
    };
    mInicio = hora(QStringLiteral("mInicio"), QStringLiteral("Hora Início :"), 0, false);
    mFim = hora(QStringLiteral("mFim"), QStringLiteral("Hora Fim :"), 1, false);
    resu = hora(QStringLiteral("resu"), QStringLiteral("Diferença :"), 2, true);
    Edit1 = hora(QStringLiteral("Edit1"), QStringLiteral("Acumulado :"), 3, true);
    BitBtn1 = botao(this, QStringLiteral("BitBtn1"), QStringLiteral("&Calcular"));
    campos->addWidget(BitBtn1, 0, 2, 2, 1);
    btnSomarAcumulado = botao(this, QStringLiteral("btnSomarAcumulado"), QStringLiteral("Somar Acumulado"), true);
    btnSubtrairAcumulado = botao(this, QStringLiteral("btnSubtrairAcumulado"), QStringLiteral("Subtrair Acumulado"), true);
    btnLimparAcumulado = botao(this, QStringLiteral("btnLimparAcumulado"), QStringLiteral("Limpar Acumulado"), true);
    auto* acumulados = new QHBoxLayout;
    for (QPushButton* b : {btnSomarAcumulado, btnSubtrairAcumulado, btnLimparAcumulado}) acumulados->addWidget(b);
    raiz->addLayout(campos);
    raiz->addLayout(acumulados);
    CheckBox1 = new QCheckBox(QStringLiteral("Transf. Observação"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    raiz->addWidget(CheckBox1);
    auto* botoes = new QHBoxLayout;
    BitBtn3 = botao(this, QStringLiteral("BitBtn3"), QStringLiteral("&Transferir"));
    BitBtn4 = botao(this, QStringLiteral("BitBtn4"), QStringLiteral("Transferir &Acumulado"));
    BitBtn2 = botao(this, QStringLiteral("BitBtn2"), QStringLiteral("Fechar"));
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn2}) botoes->addWidget(b);
    raiz->addLayout(botoes);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { calcula(); });
    ui::conecta(btnSomarAcumulado, &QPushButton::clicked, this, [this] { somaAcumulado(1); });
    ui::conecta(btnSubtrairAcumulado, &QPushButton::clicked, this, [this] { somaAcumulado(-1); });
    ui::conecta(btnLimparAcumulado, &QPushButton::clicked, this, [this] { limpaAcumulado(); });
    ui::conecta(BitBtn3, &QPushButton::clicked, this, [this] { transfere(false); });
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { transfere(true); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    AplicaRegrasTela(this);
}

void TForm_CalcHora::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ConfiguraComponentes(this);
    mInicio->setFocus();
}

// The difference is signed: 08:15 to 10:00 gives 600 - 495 = 105 minutes, while 10:00 to 09:30
// gives 570 - 600 = -30. The total is not touched, and focus returns to the start time for the
// next interval.
void TForm_CalcHora::calcula()
{
    m_diferenca = core::HoraEmMinutos(mFim->text()) - core::HoraEmMinutos(mInicio->text());
    resu->setText(core::MinutosEmHora(m_diferenca).trimmed());
    mInicio->setFocus();
}

// Uses the difference from the last calcula, not the times now typed, so changed times count only
// after calculating again. A repeated click applies the same difference again: 105 added twice
// gives 210, and subtracting it once returns to 105.
void TForm_CalcHora::somaAcumulado(int sinal)
{
    m_acumulado += sinal * m_diferenca;
    Edit1->setText(core::MinutosEmHora(m_acumulado).trimmed());
    mInicio->setFocus();
}

// Only the total is reset; the last difference remains and can be added again.
void TForm_CalcHora::limpaAcumulado()
{
    m_acumulado = 0;
    Edit1->setText(QStringLiteral("00:00"));
    mInicio->setFocus();
}

// Writes into the current record and leaves the dialog open, so it can be used more than once.
void TForm_CalcHora::transfere(bool acumulado)
{
    // The record must already be in edit or insert state; this method does not start an edit
    // itself.
    if (!m_ficha || !m_ficha->isEditing()) {
        ui::error(QStringLiteral("Ficha Tempo não está sendo editada ou inserida"));
        return;
    }
    // A TipoF other than 0 ends the transfer without a message and leaves the record untouched. A
    // null value reads as 0 and goes on.
    if (m_ficha->value(QStringLiteral("TipoF")).toInt() != 0) return;
    const QString tempo = acumulado ? Edit1->text() : resu->text();
    gravaHora(m_ficha, m_alvo == 0 ? QStringLiteral("TempoSimplificado") : QStringLiteral("Tempo"), tempo);
    // The two times come from the fields even when the total is transferred, so they describe the
    // last interval typed and not the whole total.
    gravaHora(m_ficha, QStringLiteral("Hora_inicio"), mInicio->text());
    gravaHora(m_ficha, QStringLiteral("HoraFim"), mFim->text());
    if (CheckBox1->isChecked()) {
        const QString data = m_ficha->value(QStringLiteral("Data")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The note is appended to the existing text, so transferring twice adds it twice. With
        // 08:15, 10:00 and a record of 05/12/2005 it adds " - 05/12/2005 08:15 até 05/12/2005
        // 10:00".
        m_ficha->setValue(QStringLiteral("Obs"), m_ficha->value(QStringLiteral("Obs")).toString() + QStringLiteral(" - ") + data +
                                                    QLatin1Char(' ') + mInicio->text() + QStringLiteral(" até ") + data +
                                                    QLatin1Char(' ') + mFim->text());
    }
}

// The originating button is re-enabled only through the list, so origem should also be in botoes.
void AbreCalculoHoras(db::RecordSet* ficha, int alvo, QWidget* origem, const QList<QWidget*>& botoes, QWidget* parent)
{
    // Only a browsing record set with rows is put into edit; one already being edited or inserted
    // is left in its state.
    if (ficha && ficha->isActive() && ficha->state() == db::DataSetState::Browse && !ficha->isEmpty()) ficha->edit();
    // The modal loop keeps processing events, so a button may be destroyed meanwhile; QPointer
    // then turns null and the last loop skips it.
    QList<QPointer<QWidget>> guardados;
    for (QWidget* b : botoes) guardados << b;
    if (origem) origem->setEnabled(false);
    {
        // The inner block destroys the dialog before the buttons are enabled again.
        TForm_CalcHora calculadora(ficha, alvo, parent);
        calculadora.exec();
    }
    for (const QPointer<QWidget>& b : guardados)
        if (b) b->setEnabled(true);
}

} // namespace lavrix::ui_common
