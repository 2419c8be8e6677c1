#pragma once
// The mapping dialog of the migrator: the staged values of one column that
// its lookup does not know, a code chosen for each through the picker of
// the selected kind, and the mappings saved for the user and table.
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QTableWidget;

namespace lavrix::integrations {

class TMIG_Formmapa : public QDialog {
    Q_OBJECT
public:
    explicit TMIG_Formmapa(QWidget* parent = nullptr);
    // Keeps the target table and column, preselects the lookup kind and
    // lists the candidates (not shown; the caller runs exec()).
    void inicia(int modo, const QString& tabela, const QString& coluna, const QStringList& candidatos);
    // The lookup kind selected (-1 none) and the radio items' texts.
    int tipoSelecionado() const;
    static QStringList tiposMapeamento();
    // The pickers' operations, in the radio items' order.
    static QStringList operacoesMapeamento();

private:
    void escolher();
    void gravarESair();

    QButtonGroup* m_tipos = nullptr;
    QTableWidget* m_grade = nullptr;
    QString m_tabela;
    QString m_coluna;
    int m_modo = 1;
};

} // namespace lavrix::integrations
