#include "payables/screens/tform_selecionamoeda.h"

#include "core/session.h"
#include "payables/data/moedasselecao.h"
#include "payables/rules/selecaomoeda.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

TForm_SelecionaMoeda::TForm_SelecionaMoeda(const QString& origem, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_SelecionaMoeda"));
    setWindowTitle(QStringLiteral("Lavrix"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Moeda"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DblMoeda = new QComboBox(this);
    DblMoeda->setObjectName(QStringLiteral("DblMoeda"));
    DblMoeda->setMinimumWidth(200);
    DblMoeda->addItem(QString(), QString());
    for (const MoedaRegistrada& m : MoedasRegistradas(core::database())) {
        DblMoeda->addItem(m.simbolo, m.simbolo);
        DblMoeda->setItemData(DblMoeda->count() - 1, m.descricao, Qt::ToolTipRole);
    }
    Label1->setBuddy(DblMoeda);
    splUnidade = new QToolButton(this);
    splUnidade->setObjectName(QStringLiteral("splUnidade"));
    splUnidade->setText(QStringLiteral("X"));
    splUnidade->setToolTip(QStringLiteral("Limpa Moeda"));
    LblCotacao = new QLabel(QStringLiteral("Cotação câmbio"), this);
    LblCotacao->setObjectName(QStringLiteral("LblCotacao"));
    medCotacao = new QLineEdit(this);
    medCotacao->setObjectName(QStringLiteral("medCotacao"));
    medCotacao->setInputMask(QStringLiteral("99/99/0000;_"));
    medCotacao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    medCotacao->setMaximumWidth(100);
    LblCotacao->setBuddy(medCotacao);
    const bool comData = SelecaoMoedaPedeData(origem);
    LblCotacao->setVisible(comData);
    medCotacao->setVisible(comData);
    BtnOk = new QPushButton(QStringLiteral("Prosseguir"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);

    auto* campos = new QGridLayout;
    campos->addWidget(Label1, 0, 0);
    campos->addWidget(DblMoeda, 0, 1);
    campos->addWidget(splUnidade, 0, 2);
    campos->addWidget(LblCotacao, 1, 0);
    campos->addWidget(medCotacao, 1, 1, Qt::AlignLeft);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblMoeda->setCurrentIndex(0); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { accept(); });
}

core::MoedaEData TForm_SelecionaMoeda::escolha() const
{
    return RespostaSelecaoMoeda(DblMoeda->currentData().toString(), medCotacao->text());
}

std::optional<core::MoedaEData> SelecaoMoedaDialogo::escolheMoedaEData(QWidget* pai, const QString& origem)
{
    TForm_SelecionaMoeda d(origem, pai);
    ui_common::DesabilitaMinimizar(&d);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.escolha();
}

std::optional<QString> SelecaoMoedaDialogo::escolheMoeda(QWidget* pai, const QString& origem)
{
    const std::optional<core::MoedaEData> e = escolheMoedaEData(pai, origem);
    if (!e) return std::nullopt;
    return e->moeda;
}

} // namespace lavrix::payables
