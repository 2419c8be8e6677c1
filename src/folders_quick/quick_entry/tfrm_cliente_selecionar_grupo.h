#pragma once
// "Selecionar Cliente": the client of a new folder picked with one of its
// active contracts and, below it, one of its active identifier accounts.
// The opener reads the choice from the window once it closes.
#include "folders_quick/quick_entry/arvoreclientes.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace lavrix::folders_quick {

class TFrm_Cliente_Selecionar_Grupo : public QDialog {
    Q_OBJECT
public:
    TFrm_Cliente_Selecionar_Grupo(const QString& empreendimento, const QString& cliente, QWidget* parent = nullptr);

    // The choice; empty when the window closed without one.
    const SelecaoCliente& selecao() const { return m_selecao; }
    // Shows the window modally and answers the choice.
    static SelecaoCliente escolhe(const QString& empreendimento, const QString& cliente, QWidget* parent = nullptr);

    void CarregaArvore(const QString& pesquisa);
    void Btn_LocalizarClick();
    void Btn_SelecionarClick();
    void SB_ExpandirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void primeiraCarga();

    QString m_empreendimento;
    QString m_cliente;
    SelecaoCliente m_selecao;
    bool m_expandida = false;
    bool m_carregada = false;

    QLineEdit* Le_pesquisa;
    QPushButton* Btn_Localizar;
    QTreeWidget* TreeView;
    QLabel* lblAguarde;
    QPushButton* Btn_Selecionar;
    QToolButton* SB_Expandir;
};

} // namespace lavrix::folders_quick
