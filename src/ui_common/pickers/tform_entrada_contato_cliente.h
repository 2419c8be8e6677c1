#pragma once
// The client-contact picker (window Form_entrada_Contato_Cliente): the
// universal picker's window, buttons, OK and marking over the contacts of
// clients, for the contact export. Marking is always on; rows are marked
// through the check column, the marking bar and Shift or Ctrl clicks only.
// OK hands back the marked contacts' ids joined by ","; Cancel the initial
// text.
#include "ui_common/pickers/tform_entrcad.h"

class QGroupBox;
class QRadioButton;

namespace lavrix::ui_common {

class TForm_entrada_Contato_Cliente : public TForm_entrcad {
    Q_OBJECT
public:
    explicit TForm_entrada_Contato_Cliente(QWidget* parent = nullptr);

    QString IniciaCliContato(const QString& inicial);

    void SpeedButton9Click() override;
    void Sb_DesmarcaTodosClick() override;

    QGroupBox* rgCliContato;
    QRadioButton* rbSim;
    QRadioButton* rbNao;

protected:
    QString colunaChave() const override;

private:
    void LimpaPesquisaContato();
    void MontaConsultaContatos();
    void carregaGrupos();
};

// The program's contact picker (made on first use when the main window made none).
TForm_entrada_Contato_Cliente& Form_entrada_Contato_Cliente();
TForm_entrada_Contato_Cliente* criaForm_entrada_Contato_Cliente(QWidget* parent);

} // namespace lavrix::ui_common
