#pragma once
// "Cópia de Pasta": copies the folder the case folder screen shows to a new
// code and number, optionally with its movements, objects, lawsuits and
// co-litigants, and can link the copy to the source folder. The copy, the link,
// the physical-folder row and the audit row are one transaction.
#include "ui_common/copiapasta.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::folders_quick {

class TCopiaPasta : public QDialog, public ui_common::TelaCopiaPasta {
    Q_OBJECT
public:
    explicit TCopiaPasta(QWidget* parent = nullptr);

    void Inicia(const ui_common::DadosCopiaPasta& dados) override;

    // Handlers.
    void BtOkClick();
    void Btn_Numerar_PastaClick();
    void Button2Click();
    void SpeedButton2Click();
    // The two length limits: code and number together hold 19 characters.
    void AjustaTamanhos();

    QLineEdit* edtCliente;
    QToolButton* SpeedButton2;
    QLabel* pnlNomeCliente;
    QLineEdit* edtCodigo;
    QLineEdit* edtNumero;
    QLineEdit* edtCodFinal;
    QCheckBox* chkMovimentacoes;
    QCheckBox* chkObjetos;
    QCheckBox* chkDistribuicoes;
    QCheckBox* chkLitisConsorte;
    QCheckBox* chkRelacionar;
    QPushButton* Btn_Numerar_Pasta;
    QPushButton* Button2;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

private:
    void recalculaFinal();
    void mostraNumeracao(const QString& codigo, const QString& numero);
    void mostraNomeCliente();

    ui_common::DadosCopiaPasta m_dados;
};

// "TCopiaPasta" in the screen registry (opened with createScreenWith<TelaCopiaPasta>).
void registraTelaCopiaPasta();

} // namespace lavrix::folders_quick
