#pragma once
// The viewer's filter: the folder and its linked folders to list (folders
// only) and the file kinds to show, kept per machine for the next viewer.
#include <QDialog>

class QCheckBox;
class QTreeWidget;

namespace lavrix::documents {

class TFrm_GED_Visualiza_Arquivo;

class TFrm_GED_Visualiza_Arquivo_Filtro_Pasta : public QDialog {
    Q_OBJECT
public:
    TFrm_GED_Visualiza_Arquivo_Filtro_Pasta(TFrm_GED_Visualiza_Arquivo* visualizador, QWidget* parent = nullptr);
    // The quoted owner code and the kind.
    void ListarRegistros(const QString& codigos, const QString& tabela);
    void Btn_FiltrarClick();
    void Sb_MarcaTodosClick();
    void Sb_DesmarcaTodosClick();
    void SB_Inverter_SelecaoClick();

private:
    TFrm_GED_Visualiza_Arquivo* m_visualizador;
    QString m_codigo;
    QString m_tabela;
    QWidget* m_painelPastas = nullptr;
    QTreeWidget* gridPastas = nullptr;
    QCheckBox* m_caixas[5] = {};
};

} // namespace lavrix::documents
