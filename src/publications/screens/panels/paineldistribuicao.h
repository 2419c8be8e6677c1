#pragma once
// The "Distribuição" tab of the import screen: the new case distributions
// a folder may be created from, and "Cadastrar Pastas".
#include <QList>
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PainelDistribuicao : public QWidget {
    Q_OBJECT
public:
    explicit PainelDistribuicao(QWidget* parent = nullptr);

    // Opens the pending distributions; false (after a warning) when none.
    bool carrega();
    // The ids of the chosen distributions, in row order.
    QList<qint64> idsEscolhidos() const;
    db::RecordSet* registros() const { return m_registros; }
    ui_common::Grid* grade() const { return m_grade; }

signals:
    void cadastroPedido();

private:
    db::RecordSet* m_registros = nullptr;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::publications
