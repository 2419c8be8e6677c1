#pragma once
// Free fields and formats of folders: three free text columns (Config1 to
// Config3) whose captions and lengths are settings of the installation, and
// formats of Rirod_labels naming up to fifteen captioned fields
// (valor_formato_1 to _15). The folder screen lays them out on the record
// pages "Campos Livres" and "Formato" and on the search page from the
// settings, over explicit arrays of its controls.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QComboBox;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

// A caption and its edit.
struct CampoConfiguravel {
    QLabel* rotulo = nullptr;
    QLineEdit* edit = nullptr;
};
using CamposLivres = std::array<CampoConfiguravel, 3>;
using CamposFormato = std::array<CampoConfiguravel, 15>;

// Free fields and formats never take more than this many characters.
constexpr int kTamanhoMaximoCampo = 100;

// TForm_Pastas.AjustaCamposLivres: the second caption and edit of free field
// 1 (merrow) hidden; the two free-field pages shown exactly when
// UCampoConfig is on (mostraPaginas); each field whose caption and length
// are set shown on both pages with that caption and length (at most 100);
// for Merrow and Erlum free field 1 moves to the second caption and edit.
void AjustaCamposLivres(db::Database& db, const CamposLivres& registro, const CamposLivres& pesquisa,
                        const CampoConfiguravel& merrow, const std::function<void(bool)>& mostraPaginas,
                        const QString& instalacao);

// TForm_Pastas.AjustaCamposFormato: every field hidden, then those of the
// format whose caption and length are set shown in their own places.
void AjustaCamposFormato(db::Database& db, const QVariant& codigoFormato, const CamposFormato& campos);

// TForm_Pastas.AjustaCamposPesqFormato: as above on the search page, the
// edits emptied first.
void AjustaCamposPesqFormato(db::Database& db, const QVariant& codigoFormato, const CamposFormato& campos);

// Fills a list with the formats (key codigo_formato, shown descricao_formato).
void carregaFormatos(db::Database& db, QComboBox* lista);

// The record pages "Campos Livres" and "Formato" of a folder, bound to the
// folder record: the free fields' edits, the format list with its clear
// button and the fifteen format fields, laid out again when the record
// moves or the format changes.
class AbaCamposLivres : public QWidget {
    Q_OBJECT
public:
    AbaCamposLivres(db::RecordSet* pastas, QWidget* parent = nullptr);
    const CamposLivres& campos() const { return m_campos; }
    const CampoConfiguravel& campoMerrow() const { return m_merrow; }

private:
    CamposLivres m_campos;
    CampoConfiguravel m_merrow;
};

class AbaFormato : public QWidget {
    Q_OBJECT
public:
    AbaFormato(db::RecordSet* pastas, QWidget* parent = nullptr);
    const CamposFormato& campos() const { return m_campos; }
    // Lays the fields out for the current folder's format.
    void ajusta();

private:
    db::RecordSet* m_pastas;
    QComboBox* m_lista;
    CamposFormato m_campos;
};

} // namespace lavrix::folders
