#pragma once
// TFrmSelecionaUnidade ("Seleciona Unidade"): the business unit whose data go
// into the footer or issuer block of an invoice about to be printed. One
// shared dialog serves the program: it remembers the last choice, which the
// next run pre-selects, until a caller frees it (liberaSelecionaUnidade).
#include "core/routines/verificacoes.h"

#include <QDialog>

class QToolButton;
class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::billing {

class TFrmSelecionaUnidade : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecionaUnidade(QWidget* parent = nullptr);

    // The unit chosen in the lookup (empty: none).
    QString unidade() const;

    ui_common::ListaRestrita* DblUnidade;
    QToolButton* splUnidade;
    QPushButton* BtnOk;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BtnOkClick();
};

// One run of the dialog: the constructor shows it modally.
class TUnidade {
public:
    TUnidade();
    // The unit chosen by "Prosseguir"; empty when the window was closed
    // without it.
    QString RetornaUnidade() const { return m_unidade; }

private:
    QString m_unidade;
};

// The shared dialog (created on first use) and its release: the next run
// then starts without a choice.
TFrmSelecionaUnidade* selecionaUnidade();
void liberaSelecionaUnidade();

// EscolheUnidade's service: runs the dialog and answers the chosen code
// (null when none).
class SelecaoUnidadeDialogo : public core::SelecaoUnidade {
public:
    QVariant unidadeEscolhida() const override;
};

} // namespace lavrix::billing
