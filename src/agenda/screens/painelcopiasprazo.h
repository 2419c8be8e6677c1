#pragma once
// The "Com Cópia para:" page of the agenda: the copy lawyers of the focused
// entry, with their insert (a pick list in the new row's cell), save,
// cancel and delete under the entry's rights, and a navigator over the rows.
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

// The focused entry and the user, as the copy rights ask them.
struct EntradaCopias {
    int ident = 0;
    QString advogado, advogadoOr, unidade, pasta;
    QString setorUsuario, unidadeUsuario, instalacao;
    bool novaRegraPrazos = false;
};

class PainelCopiasPrazo : public QWidget {
    Q_OBJECT
public:
    explicit PainelCopiasPrazo(QWidget* parent = nullptr);

    // Where the panel reads the entry at each action.
    void setEntrada(std::function<EntradaCopias()> entrada) { m_entrada = std::move(entrada); }
    // The copy lawyers (with their status in Qt::UserRole + 1), filled by the screen.
    QComboBox* listaAdvogados() const { return m_advogados; }
    void setLegenda(const QString& texto);
    // The caption of the lawyer's column.
    void setRotuloAdvogado(const QString& rotulo);
    // Reads the copy rows of the entry; none for a null number.
    void carrega(const QVariant& ident);
    // The buttons by whether there are entries listed and a row is being edited.
    void ajustaBotoes(bool temPrazos);
    // A locked protocol task: nothing of the page may be used.
    void bloqueia();
    bool editando() const { return m_editando; }

    void insere();
    void grava();
    void cancela();
    void apaga();

signals:
    // A row's editing began or ended.
    void edicaoMudou();
    // A row was written or deleted: the rows are read again.
    void copiasMudaram();

private:
    QString recusaEdicao() const;
    void encerraEdicao();

    std::function<EntradaCopias()> m_entrada;
    db::RecordSet* m_copias = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QLabel* m_legenda = nullptr;
    QPushButton* m_insere = nullptr;
    QPushButton* m_grava = nullptr;
    QPushButton* m_cancela = nullptr;
    QPushButton* m_apaga = nullptr;
    QWidget* m_navegador = nullptr;
    QComboBox* m_advogados = nullptr;
    QPointer<QComboBox> m_celula; // the pick list in a new row's cell
    bool m_editando = false;
};

} // namespace lavrix::agenda
