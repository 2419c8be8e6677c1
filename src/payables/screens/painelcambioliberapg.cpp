/*
 * Builds the exchange panel and keeps its two radio buttons and two edits consistent. A click on
 * either radio button, or a call to escolhe, ends in tipoCambioClick, which enables one edit and
 * resets the other. cambio() then reads the widgets afresh into a value, so apart from the
 * settlement date callback the panel holds no state of its own.
 */
#include "payables/screens/painelcambioliberapg.h"

#include "platform/ui/handlerguard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::payables {

namespace {

QString pc(const char* t) { return QString::fromUtf8(t); }

const QString kFormatoDataCambio = QStringLiteral("dd/MM/yyyy");

} // namespace

PainelCambioLiberapg::PainelCambioLiberapg(QWidget* parent, std::function<QDate()> dataBaixa)
    : QWidget(parent), m_dataBaixa(std::move(dataBaixa))
{
    setObjectName(pc("pnlCambio"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    tipoCambio = new QGroupBox(pc("Se basear por"), this);
    tipoCambio->setObjectName(pc("tipoCambio"));
    auto* r = new QHBoxLayout(tipoCambio);
    rbCambioData = new QRadioButton(pc("Data do câmbio"), tipoCambio);
    rbCambioData->setObjectName(pc("rbCambioData"));
    rbCambioValor = new QRadioButton(pc("Valor do câmbio"), tipoCambio);
    rbCambioValor->setObjectName(pc("rbCambioValor"));
    r->addWidget(rbCambioData);
    r->addWidget(rbCambioValor);
    h->addWidget(tipoCambio);

    auto* g = new QGridLayout;
    dtCambio = new QLineEdit(this);
    dtCambio->setObjectName(pc("dtCambio"));
    dtCambio->setInputMask(QStringLiteral("99/99/9999;_"));
    dtCambio->setMinimumWidth(95);
    dtCambio->setMaximumWidth(110);
    vrCambio = new QLineEdit(this);
    vrCambio->setObjectName(pc("vrCambio"));
    vrCambio->setMinimumWidth(95);
    vrCambio->setMaximumWidth(110);
    auto* ld = new QLabel(pc("Data Câmbio"), this);
    ld->setBuddy(dtCambio);
    auto* lv = new QLabel(pc("Valor Câmbio"), this);
    lv->setBuddy(vrCambio);
    g->addWidget(ld, 0, 0);
    g->addWidget(dtCambio, 0, 1);
    g->addWidget(lv, 1, 0);
    g->addWidget(vrCambio, 1, 1);
    h->addLayout(g);
    btnCalculaBaixa = new QPushButton(pc("Visualizar valor da baixa"), this);
    btnCalculaBaixa->setObjectName(pc("btnCalculaBaixa"));
    btnCalculaBaixa->setAutoDefault(false);
    h->addWidget(btnCalculaBaixa);
    h->addStretch(1);

    // clicked fires for the user's clicks but not for setChecked, which is why escolhe has to call
    // tipoCambioClick itself.
    ui::conecta(rbCambioData, &QRadioButton::clicked, this, [this] { tipoCambioClick(); });
    ui::conecta(rbCambioValor, &QRadioButton::clicked, this, [this] { tipoCambioClick(); });
}

void PainelCambioLiberapg::inicia()
{
    // The date is set here because choosing PorData does not touch dtCambio; without this line the
    // date of an earlier showing would stay.
    dtCambio->setText(m_dataBaixa ? m_dataBaixa().toString(kFormatoDataCambio) : QString());
    escolhe(BaseCambio::PorData);
}

void PainelCambioLiberapg::escolhe(BaseCambio base)
{
    (base == BaseCambio::PorData ? rbCambioData : rbCambioValor)->setChecked(true);
    tipoCambioClick();
}

void PainelCambioLiberapg::tipoCambioClick()
{
    const bool porData = base() == BaseCambio::PorData;
    dtCambio->setEnabled(porData);
    vrCambio->setEnabled(!porData);
    if (porData) {
        vrCambio->setText(pc("0"));
    } else if (m_dataBaixa) {
        dtCambio->setText(m_dataBaixa().toString(kFormatoDataCambio));
    }
}

BaseCambio PainelCambioLiberapg::base() const
{
    // With neither button checked the answer is PorData.
    return rbCambioValor->isChecked() ? BaseCambio::PorValor : BaseCambio::PorData;
}

CambioLiberapg PainelCambioLiberapg::cambio() const
{
    CambioLiberapg c;
    c.base = base();
    // A half-filled mask does not parse, so c.data is then an invalid QDate and the caller has to
    // check it.
    c.data = QDate::fromString(dtCambio->text().trimmed(), kFormatoDataCambio);
    // A comma sends the text to parseBr, so "5,4321" goes there and "5.4321" goes to parse. Empty
    // or unreadable text gives a default Currency and no error.
    const QString t = vrCambio->text().trimmed();
    // "5,4321" or "5.4321".
    c.taxa = (t.contains(QLatin1Char(',')) ? Currency::parseBr(t) : Currency::parse(t)).value_or(Currency());
    return c;
}

} // namespace lavrix::payables
