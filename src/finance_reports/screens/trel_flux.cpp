/*
 * Asks for the cash-flow filters and turns them into a ParametrosFluxo when OK is pressed. The
 * dialog is reused for as long as it lives: instancia returns the one held by relFluxDaSessao, so
 * typed values and the last valid due-after date carry over from one opening to the next.
 * preparaMoedas has to run before a currency can be chosen, as it shows the panel and fills its
 * list; simboloMoeda turns the choice into a symbol while BtnOkClick collects the fields.
 */
#include "finance_reports/screens/trel_flux.h"

#include "platform/ui/failure.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/listasfiltro.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::finance_reports {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so instancia can tell that it
// needs a new one instead of returning a dangling pointer.
QPointer<TRel_Flux>& relFluxDaSessao()
{
    static QPointer<TRel_Flux> p;
    return p;
}

// Yields an invalid QDate for blank, incomplete or impossible input, for example 31/02/2024.
// Callers have to test isValid before using the result.
QDate dataDigitadaFlux(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

template <class W>
W* nomeadoFlux(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

TRel_Flux::TRel_Flux(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Rel_Flux"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    setModal(true);
    const auto data = [this](const char* nome) {
        auto* e = nomeadoFlux(new QLineEdit(this), nome);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(100);
        return e;
    };
    auto* datas = nomeadoFlux(new QGroupBox(QStringLiteral("Datas"), this), "GroupBox1");
    DataI = data("DataI");
    DataF = data("DataF");
    DataI->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // addMonths stays within the target month: opened on 31 January, the dialog proposes the last
    // day of February as the end.
    DataF->setText(QDate::currentDate().addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
    auto* ld = new QGridLayout(datas);
    ld->addWidget(new QLabel(QStringLiteral("Inicio")), 0, 0);
    ld->addWidget(DataI, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("Fim")), 0, 2);
    ld->addWidget(DataF, 0, 3);

    EditSetor = nomeadoFlux(new QLineEdit(this), "EditSetor");
    SpeedButton1 = nomeadoFlux(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    EditBanco = nomeadoFlux(new QLineEdit(this), "EditBanco");
    SpeedButton2 = nomeadoFlux(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));

    Tiporel = nomeadoFlux(new QGroupBox(QStringLiteral("Contas em Atraso"), this), "Tiporel");
    TiporelNaoUsar = nomeadoFlux(new QRadioButton(QStringLiteral("Não Usar")), "TiporelNaoUsar");
    TiporelUsar = nomeadoFlux(new QRadioButton(QStringLiteral("Usar")), "TiporelUsar");
    TiporelVencApos = nomeadoFlux(new QRadioButton(QStringLiteral("Venc. Após :")), "TiporelVencApos");
    TiporelNaoUsar->setChecked(true);
    // Unlike DataI and DataF, this date gets no initial value, so picking the due-after option
    // without typing one leads to the conversion error in BtnOkClick.
    MaskEdit1 = data("MaskEdit1");
    auto* lt = new QGridLayout(Tiporel);
    // Adding the radio buttons to this layout makes Tiporel their parent. Buttons with the same
    // parent exclude one another, so this choice stays independent of the one in Bancgrp.
    lt->addWidget(TiporelNaoUsar, 0, 0);
    lt->addWidget(TiporelUsar, 1, 0);
    lt->addWidget(TiporelVencApos, 2, 0);
    lt->addWidget(MaskEdit1, 2, 1);

    Bancgrp = nomeadoFlux(new QGroupBox(QStringLiteral("Saldo Bancario"), this), "Bancgrp");
    BancgrpNaoUsar = nomeadoFlux(new QRadioButton(QStringLiteral("Não Usar")), "BancgrpNaoUsar");
    BancgrpUsar = nomeadoFlux(new QRadioButton(QStringLiteral("Usar")), "BancgrpUsar");
    BancgrpNaoUsar->setChecked(true);
    auto* lb = new QVBoxLayout(Bancgrp);
    lb->addWidget(BancgrpNaoUsar);
    lb->addWidget(BancgrpUsar);

    PanelMoeda = nomeadoFlux(new QWidget(this), "PanelMoeda");
    DBLookMoeda = nomeadoFlux(new QComboBox(PanelMoeda), "DBLookMoeda");
    DBLookMoeda->setMinimumWidth(180);
    BtnLimpaMoeda = nomeadoFlux(new QPushButton(QStringLiteral("Limpar"), PanelMoeda), "BtnLimpaMoeda");
    auto* lm = new QHBoxLayout(PanelMoeda);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(new QLabel(QStringLiteral("Converter para moeda : ")));
    lm->addWidget(DBLookMoeda, 1);
    lm->addWidget(BtnLimpaMoeda);
    PanelMoeda->setVisible(false);

    BtnOk = nomeadoFlux(new QPushButton(QStringLiteral("&OK"), this), "BtnOk");
    BtnOk->setDefault(true);
    BtnCancela = nomeadoFlux(new QPushButton(QStringLiteral("&Cancela"), this), "BtnCancela");

    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Setor de Custo")), 0, 0);
    filtros->addWidget(EditSetor, 0, 1);
    filtros->addWidget(SpeedButton1, 0, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Banco")), 1, 0);
    filtros->addWidget(EditBanco, 1, 1);
    filtros->addWidget(SpeedButton2, 1, 2);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(Tiporel);
    opcoes->addWidget(Bancgrp);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(datas);
    raiz->addLayout(filtros);
    raiz->addLayout(opcoes);
    raiz->addWidget(PanelMoeda);
    raiz->addLayout(botoes);
    // Ties the dialog to its size hint: it grows or shrinks when preparaMoedas shows or hides the
    // currency panel, and the user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    ui::conecta(SpeedButton1, &QToolButton::clicked, this,
                [this] { EditSetor->setText(ui_common::Form_entrFin().IniciaSet(EditSetor->text())); });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this,
                [this] { EditBanco->setText(ui_common::Form_entrFin().IniciaBan(EditBanco->text())); });
    ui::conecta(BtnLimpaMoeda, &QPushButton::clicked, this, [this] { DBLookMoeda->setCurrentIndex(0); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
    // A dialog constructed directly becomes the shared one if none is alive; a second one leaves
    // the first in place.
    if (!relFluxDaSessao()) relFluxDaSessao() = this;
}

TRel_Flux* TRel_Flux::instancia()
{
    // The constructor has already registered the new dialog, so this assignment stores the same
    // pointer again. It has no parent, so no other widget deletes it.
    if (!relFluxDaSessao()) relFluxDaSessao() = new TRel_Flux;
    return relFluxDaSessao();
}

void TRel_Flux::preparaMoedas(bool multiplasMoedas)
{
    PanelMoeda->setVisible(multiplasMoedas);
    // The list is read once per dialog. The blank entry added first counts too, so even an empty
    // currency table is not queried again. Passing false hides the panel but keeps the loaded
    // entries.
    if (!multiplasMoedas || DBLookMoeda->count() > 0) return;
    DBLookMoeda->addItem(QString(), QString());
    for (const auto& [codigo, texto] : LeMoedas(core::database())) DBLookMoeda->addItem(texto, codigo);
}

QString TRel_Flux::simboloMoeda() const
{
    // Covers both the blank entry at index 0 and the -1 of a list that was never filled; either
    // gives an empty symbol without a query.
    if (DBLookMoeda->currentIndex() <= 0) return {};
    const QString codigo = DBLookMoeda->currentData().toString();
    return codigo.isEmpty() ? QString() : LeSimboloMoeda(core::database(), codigo);
}

void TRel_Flux::BtnOkClick()
{
    ParametrosFluxo p;
    p.inicio = dataDigitadaFlux(DataI->text());
    // A start or end that is not a valid date opens that side of the period: with a blank start
    // and 31/12/2024 as the end, the range runs from 01/01/1900 to 31/12/2024.
    if (!p.inicio.isValid()) p.inicio = QDate(1900, 1, 1);
    p.fim = dataDigitadaFlux(DataF->text());
    if (!p.fim.isValid()) p.fim = QDate(2300, 12, 31);
    p.setor = EditSetor->text().trimmed();
    p.banco = EditBanco->text().trimmed();
    p.atraso = TiporelUsar->isChecked()       ? ContasEmAtraso::Usar
               : TiporelVencApos->isChecked() ? ContasEmAtraso::VencApos
                                              : ContasEmAtraso::NaoUsar;
    p.saldoBancario = BancgrpUsar->isChecked();
    p.moedaDestino = simboloMoeda();
    // The error is noted here and raised after the dialog has closed; throwing at once would skip
    // storing the parameters and accept.
    bool erroData = false;
    if (p.atraso == ContasEmAtraso::VencApos) {
        const QDate d = dataDigitadaFlux(MaskEdit1->text());
        if (d.isValid())
            m_vencApos = d;
        else
            erroData = true;
    }
    // Filled whichever overdue option is chosen. If 10/05/2024 was accepted earlier and 31/02/2024
    // is typed now, the value handed over is still 10/05/2024.
    p.vencApos = m_vencApos;
    m_parametros = p;
    accept();
    // The dialog closes with OK; the previous due-after date stays.
    if (erroData)
        throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()).toStdString());
}

} // namespace lavrix::finance_reports
