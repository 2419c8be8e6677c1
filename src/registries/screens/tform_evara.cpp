/*
 * Edits a list of type and maximum pairs in a two-column table and converts it from and to a
 * single limits text. defineLimiteAtual parses the text into rows, EscolheLimite runs the dialog
 * modally, and limite assembles the text again once OK has closed it. verificaLinha guards both
 * ways of finishing a row, moving to another one and pressing OK, by looking the type up in the
 * database. The screen saves nothing itself; the caller gets the text or nullopt.
 */
#include "registries/screens/tform_evara.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/locais_regras.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

TForm_EVara::TForm_EVara(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_EVara"));
    setWindowTitle(QStringLiteral("Tipo de Vara e quantidade"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // EscolheLimite still reads the rows after exec() returns, so closing must not destroy the
    // dialog.
    setAttribute(Qt::WA_DeleteOnClose, false);

    vleLimites = new QTableWidget(0, 2, this);
    vleLimites->setObjectName(QStringLiteral("vleLimites"));
    vleLimites->setHorizontalHeaderLabels({QStringLiteral("Tipo Vara"), QStringLiteral("Maximo de Varas")});
    vleLimites->horizontalHeader()->setStretchLastSection(true);
    vleLimites->setColumnWidth(0, 120);
    vleLimites->verticalHeader()->setVisible(false);
    vleLimites->setSelectionBehavior(QAbstractItemView::SelectRows);
    vleLimites->setSelectionMode(QAbstractItemView::SingleSelection);

    btnInserir = new QPushButton(QStringLiteral("Inserir"), this);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    btnApagar = new QPushButton(QStringLiteral("Apagar"), this);
    btnApagar->setObjectName(QStringLiteral("btnApagar"));
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnInserir);
    botoes->addWidget(btnApagar);
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vleLimites);
    layout->addLayout(botoes);
    resize(320, 300);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] {
        const int linha = vleLimites->rowCount();
        vleLimites->insertRow(linha);
        // Both cells get an item at once, because item() returns null for a cell that never had
        // one and editItem needs an item to open the editor on.
        vleLimites->setItem(linha, 0, new QTableWidgetItem);
        vleLimites->setItem(linha, 1, new QTableWidgetItem);
        vleLimites->setCurrentCell(linha, 0);
        vleLimites->editItem(vleLimites->item(linha, 0));
    });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] {
        if (vleLimites->currentRow() >= 0) vleLimites->removeRow(vleLimites->currentRow());
    });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] {
        // Stops at the first row that fails, with the message already shown by verificaLinha, and
        // the dialog stays open.
        for (int i = 0; i < vleLimites->rowCount(); ++i)
            if (!verificaLinha(i)) return;
        accept();
    });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { reject(); });
    // Leaving a row whose type does not exist keeps the user in it.
    ui::conecta(vleLimites, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int coluna) {
        // Skips the signal raised by the setCurrentCell below, the first selection (no previous
        // row), a move between columns of one row, and a previous index past the last row.
        if (m_voltando || anterior < 0 || anterior == linha || anterior >= vleLimites->rowCount()) return;
        if (verificaLinha(anterior)) return;
        m_voltando = true;
        vleLimites->setCurrentCell(anterior, coluna < 0 ? 0 : coluna);
        m_voltando = false;
    });
    ui_common::AplicaRegrasTela(this);
}

void TForm_EVara::defineLimiteAtual(const QString& limite)
{
    vleLimites->setRowCount(0);
    for (const LimiteVara& l : LeLimitesVara(limite)) {
        const int linha = vleLimites->rowCount();
        vleLimites->insertRow(linha);
        vleLimites->setItem(linha, 0, new QTableWidgetItem(l.tipo));
        vleLimites->setItem(linha, 1, new QTableWidgetItem(l.maximo));
    }
}

bool TForm_EVara::verificaLinha(int linha)
{
    const QTableWidgetItem* item = vleLimites->item(linha, 0);
    const QString tipo = item ? item->text().trimmed() : QString();
    // An empty type passes without a lookup, so a freshly inserted row can be left or accepted.
    // Otherwise the trimmed text is looked up.
    if (tipo.isEmpty() || TipoVaraExiste(core::database(), tipo)) return true;
    ui::error(QStringLiteral("O tipo de Vara digitado nao existe na tabela de Varas."));
    return false;
}

QString TForm_EVara::limite() const
{
    QList<LimiteVara> linhas;
    for (int i = 0; i < vleLimites->rowCount(); ++i) {
        const QTableWidgetItem* tipo = vleLimites->item(i, 0);
        const QTableWidgetItem* maximo = vleLimites->item(i, 1);
        // A cell without an item counts as empty text, and rows with an empty type are handed on
        // too.
        linhas.append({tipo ? tipo->text() : QString(), maximo ? maximo->text() : QString()});
    }
    return MontaLimitesVara(linhas);
}

std::optional<QString> TForm_EVara::EscolheLimite()
{
    // nullopt sets a cancelled dialog apart from OK pressed on an empty table.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return limite();
}

} // namespace lavrix::registries
