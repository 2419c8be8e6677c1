#pragma once
// The page "De Para" of the synchronisation configuration: per client
// installation and table, the code an installation sends and the code this
// database stores instead.
#include "integrations/data/syncconfigdados.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class PainelDeParaSync : public QWidget {
    Q_OBJECT
public:
    explicit PainelDeParaSync(QWidget* parent = nullptr);

    // The chooser's items; "Rirod_labels ( formato )" writes "Rirod_labels".
    static QStringList tabelas();
    static QString tabelaDoItem(const QString& item);

    void abreDestinos();
    void abreLista();
    ui_common::Grid* grid() const { return DBGrid2; }
    bool editando() const { return m_editando; }

    void BtnNovoClick();
    void BtnEditarClick();
    void BtnExcluirClick();
    void BtnCancelarClick();
    void BtnSalvarClick();
    void Cb_TabelasSelect(int indice);

private:
    void mostraAtual();
    void defineEdicao(bool editando);
    int linhaAtual() const;

    std::vector<DeParaSync> m_linhas;
    bool m_editando = false;
    qint64 m_id = 0;
    ui_common::Grid* DBGrid2 = nullptr;
    QStandardItemModel* m_modelo = nullptr;
    QComboBox* DBLookupComboBox = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QComboBox* Cb_Tabelas = nullptr;
    QLineEdit* DBEdit3 = nullptr;
    QLineEdit* DBEdit4 = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnEditar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSalvar = nullptr;
};

} // namespace lavrix::integrations
