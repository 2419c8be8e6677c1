#pragma once
// "Seleção de Advogados": edits one list of lawyers linked to a case folder
// (its lawyers, interns, correspondent lawyers or correspondent interns).
// The case folder screen makes a fresh dialog for each use, calls Inicia
// and refreshes its own list of that table afterwards.
#include "folders_quick/lawyer_picker/advogadospasta.h"
#include "ui_common/telaseladvogados.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::folders_quick {

class TfrmSelAdvogados : public QDialog, public ui_common::TelaSelAdvogados {
    Q_OBJECT
public:
    explicit TfrmSelAdvogados(QWidget* parent = nullptr);

    // Fills the dialog and shows it modally.
    void Inicia(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta);
    // Inicia without showing (the screen registry's opening shows it).
    void prepara(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta) override;

    // True when a chosen entry has exactly that label.
    bool AlreadyExists(const QString& rotulo) const;
    const QList<EntradaAdvogado>& escolhidos() const { return m_escolhidos; }

    void AdicionarSelecionados();
    void AdicionarTodos();
    void RemoverSelecionados();
    void RemoverTodos();
    void OkClick();

    QListWidget* lstEscolhidos;
    QListWidget* lstCandidatos;
    QLineEdit* edtData;
    QPushButton* btnAdicionar;
    QPushButton* btnAdicionarTodos;
    QPushButton* btnRemover;
    QPushButton* btnRemoverTodos;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

private:
    void adiciona(const QList<int>& linhas);
    void acrescenta(const EntradaAdvogado& e);

    QList<EntradaAdvogado> m_escolhidos;
    QList<CandidatoAdvogado> m_candidatos;
    QList<qlonglong> m_listados;
    QString m_tabela;
    QString m_pasta;
};

// "TfrmSelAdvogados" in the screen registry, prepared by its opener through
// ui_common::TelaSelAdvogados.
void registraTelaSelAdvogados();

} // namespace lavrix::folders_quick
