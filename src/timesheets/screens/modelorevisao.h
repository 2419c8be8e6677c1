#pragma once
// The review's list as an item model for its grid: one column per field
// (the field name in the header's UserRole), the row's entry kept whole for
// the operations, and the captions the grid shows.
#include "timesheets/data/revisaofichas.h"

#include <QStandardItemModel>

namespace lavrix::timesheets {

class ModeloRevisao : public QStandardItemModel {
    Q_OBJECT
public:
    explicit ModeloRevisao(QObject* parent = nullptr);

    void carrega(std::vector<LinhaRevisao> linhas, const QString& nomeBloqueado);
    const std::vector<LinhaRevisao>& linhas() const { return m_linhas; }
    int coluna(const QString& campo) const; // -1 when absent
    int linhaDoNumero(int numero) const;    // -1 when absent
    // The entry numbers listed, joined by ",", and their common client (or
    // "muitos").
    QString numerosListados() const;
    QString clienteComum() const;

    // Field name → caption of the grid's columns, in the grid's order.
    static const QList<QPair<QString, QString>>& colunas();

private:
    std::vector<LinhaRevisao> m_linhas;
};

// The caption of a status ("Bloqueado" may be renamed).
QString TextoStatusRevisao(int status, const QString& nomeBloqueado);

} // namespace lavrix::timesheets
