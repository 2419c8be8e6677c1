#pragma once
// The "Texto Padrão" tab of the movement-code registry: the standard texts of
// the current code (by its CM_Id), with insert, edit, save, cancel and delete;
// each save and delete leaves its audit row in the same transaction.
#include <QVariant>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::catalogues {

class PainelTextosCodMov : public QWidget {
public:
    PainelTextosCodMov(db::RecordSet* codigos, QWidget* parent = nullptr);

    db::RecordSet* textos() const { return m_textos; }
    bool editando() const;
    void lista(const QVariant& cmId);
    void insere();
    void edita();
    void grava();
    void cancela();
    void apaga();
    // Called when a text opens or closes for editing.
    std::function<void()> aoMudarEdicao;

private:
    void ajusta();

    db::RecordSet* m_codigos;
    db::RecordSet* m_textos = nullptr;
    QPlainTextEdit* m_texto = nullptr;
    QWidget* m_campos = nullptr;
    QPushButton* m_insere = nullptr;
    QPushButton* m_edita = nullptr;
    QPushButton* m_grava = nullptr;
    QPushButton* m_cancela = nullptr;
    QPushButton* m_apaga = nullptr;
};

} // namespace lavrix::catalogues
