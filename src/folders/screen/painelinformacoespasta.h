#pragma once
// The "Informações" page of the folder tab: unit and cost sector, client,
// the folder's key (code, number, full key, client identifier), description,
// status, the other-party panel and the print, security and confidential
// controls, bound to the folder record. The screen connects the buttons that
// reach beyond the page; the unit's clear button and the key typed before
// the client are handled here.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::folders {

class ContextoPasta;
class PainelOutraParte;
class Tpastas;

class PainelInformacoesPasta : public QWidget {
public:
    // tela: the folder screen the other-party panel answers to.
    PainelInformacoesPasta(ContextoPasta& contexto, QWidget* tela, QWidget* parent = nullptr);

    QComboBox* cbUnidade = nullptr;
    QPushButton* btnLimpaUnidade = nullptr;
    QLineEdit* edtCliente = nullptr;
    QPushButton* btnCliente = nullptr;
    QLabel* lblClienteNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtCodigoComp = nullptr;
    QPushButton* btnNumerar = nullptr;
    QLineEdit* edtSetor = nullptr;
    QPushButton* btnSetor = nullptr;
    QLabel* lblSetorDescricao = nullptr;
    QLineEdit* edtRefCliente = nullptr;
    QPushButton* btnNumeraReferencia = nullptr;
    PainelOutraParte* outraParte = nullptr;
    QPlainTextEdit* memOutraParte = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSeguranca = nullptr;
    QCheckBox* chkConfidencial = nullptr;

private:
    Tpastas& m_pastas;
};

} // namespace lavrix::folders
