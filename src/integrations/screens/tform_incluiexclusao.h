#pragma once
// The column choice of the migrator: the optional columns of the target
// not yet excluded, several chosen at once and added to the user's
// exclusion list.
#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;

namespace lavrix::integrations {

class TForm_incluiexclusao : public QDialog {
    Q_OBJECT
public:
    // Receives the entries to add; answers the exclusion list after adding.
    using Inclusao = std::function<QStringList(const QStringList& novos)>;
    explicit TForm_incluiexclusao(QWidget* parent = nullptr);
    // Lists the offered columns ("TABELA.CAMPO") not in the exclusion list.
    void inicia(const QStringList& oferecidos, const QStringList& excluidos, Inclusao inclui);

private:
    void populalista(const QStringList& excluidos);
    void incluir();

    QListWidget* m_lista = nullptr;
    QStringList m_oferecidos;
    Inclusao m_inclui;
};

} // namespace lavrix::integrations
