#pragma once
// The Data Venia "Ver" tab of the import screen: the movements read from a
// Data Venia file, inserted into the folders all at once or marked not to
// be shown to the clients.
#include <QWidget>

class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PainelDataVenia : public QWidget {
    Q_OBJECT
public:
    explicit PainelDataVenia(QWidget* parent = nullptr);

    db::RecordSet* registros() const { return m_registros; }
    ui_common::Grid* grade() const { return m_grade; }

    // (Re)opens the Data Venia table, the grid built on the first call, and
    // enables the buttons.
    void abre();
    // Inserts every movement into the folders (asked first); descricaoLayout
    // names the import in the movements.
    void Button1Click(const QString& descricaoLayout);
    void BtnNaoMostrarClienteClick();

signals:
    void insercaoPedida();

private:
    db::RecordSet* m_registros = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* m_insere = nullptr;
    QPushButton* m_naoMostraCliente = nullptr;
};

} // namespace lavrix::publications
