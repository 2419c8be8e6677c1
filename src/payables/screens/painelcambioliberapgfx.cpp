/*
 * Lays out the exchange fields in one row and turns them into a CambioLiberapgFX on request. The
 * owner calls reinicia to load the date, listens to baseAlterada for the user's change of basis,
 * and reads the result through cambio().
 */
#include "payables/screens/painelcambioliberapgfx.h"

#include "core/clock.h"
#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::payables {

namespace {

QString pcx(const char* t) { return QString::fromUtf8(t); }

} // namespace

PainelCambioLiberapgFX::PainelCambioLiberapgFX(QWidget* parent) : QWidget(parent)
{
    setObjectName(pcx("pnlCambio"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    tipoCambio = new QComboBox(this);
    tipoCambio->setObjectName(pcx("tipoCambio"));
    tipoCambio->addItems({pcx("Data do câmbio"), pcx("Valor do câmbio")});
    dtCambio = new QLineEdit(this);
    dtCambio->setObjectName(pcx("dtCambio"));
    dtCambio->setInputMask(pcx("99/99/9999;_"));
    dtCambio->setMaximumWidth(100);
    vrCambio = new QLineEdit(this);
    vrCambio->setObjectName(pcx("vrCambio"));
    vrCambio->setMaximumWidth(100);
    const auto rotulo = [&](const char* texto, QWidget* buddy) {
        auto* l = new QLabel(pcx(texto), this);
        l->setBuddy(buddy);
        h->addWidget(l);
        h->addWidget(buddy);
    };
    rotulo("Se basear por", tipoCambio);
    rotulo("Data Câmbio", dtCambio);
    rotulo("Valor Câmbio", vrCambio);
    h->addStretch(1);
    // activated comes from the user alone, so the setCurrentIndex in reinicia raises no
    // baseAlterada and a handler may call reinicia without looping.
    ui::conecta(tipoCambio, &QComboBox::activated, this, [this](int) { Q_EMIT baseAlterada(); });
}

// vrCambio is left as it is, so a typed rate survives a restart.
void PainelCambioLiberapgFX::reinicia(const QDate& dtBaixa, bool reiniciaBase)
{
    const QDate d = dtBaixa.isValid() ? dtBaixa : core::systemClock().now().date();
    dtCambio->setText(d.toString(pcx("dd/MM/yyyy")));
    if (reiniciaBase) tipoCambio->setCurrentIndex(0);
}

CambioLiberapgFX PainelCambioLiberapgFX::cambio() const
{
    CambioLiberapgFX c;
    // Index 1 depends on the order of addItems in the constructor; any other index counts as by
    // date.
    c.porValor = tipoCambio->currentIndex() == 1;
    c.data = QDate::fromString(dtCambio->text().trimmed(), pcx("dd/MM/yyyy"));
    c.valorTexto = vrCambio->text().trimmed();
    // parseBr has priority and parse is the fallback; text that neither accepts gives a default
    // Currency, while valorTexto still holds what was typed.
    c.valor = Currency::parseBr(c.valorTexto).value_or(Currency::parse(c.valorTexto).value_or(Currency()));
    return c;
}

} // namespace lavrix::payables
