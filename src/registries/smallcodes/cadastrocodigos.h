#pragma once
// Shared pieces of the small code registries built on the registry base
// forms: the fields of the registry query, the labelled edits of the search
// and data tabs, "&Numerar" with its retry, and the save that writes its
// audit row in the same transaction.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

#include <QString>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

// One column of a registry query.
struct Campo {
    const char* nome;
    db::ColumnType tipo;
    int tamanho = 0;
    const char* rotulo = nullptr;
    bool obrigatorio = false;
    bool autoIncremento = false;
    bool visivel = true;
};

// Declares the fields of the registry query.
void DefineCampos(db::RecordSet& rs, std::initializer_list<Campo> campos);

// Sets the five access codes of a registry screen.
void DefineAcessos(ui_common::TfrmCadastroPadrao& tela, const char* gravar, const char* inserir, const char* apagar,
                   const char* editar, const char* ok);
inline void DefineAcessos(ui_common::TfrmCadastroPadrao& tela, const char* todos)
{
    DefineAcessos(tela, todos, todos, todos, todos, todos);
}

// A form layout on a tab (created on first use).
QFormLayout* Formulario(QWidget* aba);
// A labelled line edit on the tab's form; bound to the registry field when
// `campo` is given (painted as mandatory when the field is required).
QLineEdit* Edita(ui_common::TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& rotulo,
                 const char* campo = nullptr, int tamanho = 0);
QCheckBox* Marca(ui_common::TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& texto,
                 const char* campo);
// A combo box of fixed items (text, stored value) bound to the field; put
// on the form unless `rotulo` is null.
QComboBox* Lista(ui_common::TfrmCadastroPadrao& tela, QWidget* aba, const char* nome, const QString& rotulo,
                 const char* campo, const QList<QPair<QString, QVariant>>& itens);
// After the base search step: the search lists these columns of the table.
void Seleciona(ui_common::TfrmCadastroPadrao& tela, const QString& colunas);
// Puts the search button below the search edits.
void FechaPesquisa(ui_common::TfrmCadastroPadrao& tela);

// A whole number typed in a search box: `numero` is set and true answered
// only for an integer; otherwise `numero` is 0.
bool NumeroDigitado(const QString& texto, qint64& numero);

// Search conditions on the base search text, each value bound.
// Text LIKE the typed pattern as typed.
void FiltraPadrao(ui_common::TfrmCadastroPadrao& tela, const QString& coluna, const QString& texto);
// Text LIKE the typed prefix followed by "%" (the user's "%" and "_" kept).
void FiltraComeco(ui_common::TfrmCadastroPadrao& tela, const QString& coluna, const QString& texto);

// "&Numerar": the button beside the code edit, enabled only while inserting,
// that writes the next code (the largest code plus 1) into `campo`.
class Numerador {
public:
    Numerador(ui_common::TfrmCadastroPadrao& tela, QWidget* aba, const QString& campo);
    QPushButton* botao() const { return m_botao; }
    // What goes on the data tab's form.
    QWidget* suporte() const { return m_suporte; }
    // Writes the next code into the record being inserted.
    void numera();
    // The button follows the record's state.
    void habilita();
    // The base save of the pending record (access, mandatory fields,
    // GravaDataSet); when the insert is refused because another user took
    // the numbered code meanwhile, numbers again and retries.
    void grava();

private:
    ui_common::TfrmCadastroPadrao& m_tela;
    QString m_campo;
    QPushButton* m_botao;
    QWidget* m_suporte;
    bool m_numerado = false;
};

// Saves the pending record of the registry (base rules, GravaDataSet) and,
// only when it was saved, writes the audit row given by `audita` in the same
// transaction; a failure leaves neither. Throws ui::Abort when nothing was
// saved. `gravaBase` is the base save of the caller.
void GravaComAuditoria(ui_common::TfrmCadastroPadrao& tela, const std::function<void()>& gravaBase,
                       const std::function<void(db::Database&)>& audita);

// One audit row on the connection for the logged user.
void Audita(db::Database& db, const QString& arquivo, const QString& operacao, const QString& par1,
            const QString& par2, const QString& cliente = {});

} // namespace lavrix::registries
