#pragma once
// The building blocks of the folder search panels: captioned grids and the
// criterion controls. A criterion control carries its "tag" (what "Limpar"
// empties), a registry list reads its rows and its profile rule.
#include "folders/data/listaspesquisa.h"
#include "folders/search/panels/listapesquisa.h"

#include "platform/db/sqlcondition.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace lavrix::folders::fp {

inline const QColor kPrata{192, 192, 192};   // greyed by a registry picker
inline const QColor kCinza3D{227, 227, 227}; // greyed by the check-list dialog
inline constexpr int kTagCriterio = 10;
inline constexpr int kTagData = 547;
inline constexpr int kTagNumeros = 549;
inline constexpr int kTagLetras = 551;

void marca(QWidget* w, int tag);

// Keys a box accepts; any other key is dropped (with a warning when asked).
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QObject* parent, std::function<bool(QChar)> aceita, QString aviso = {});
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<bool(QChar)> m_aceita;
    QString m_aviso;
};

// A grid of captioned rows.
class Formulario {
public:
    explicit Formulario(QWidget* pagina);
    QGridLayout* grade() const { return m_grade; }
    // caption | widget [| extras]
    QLabel* linha(const QString& legenda, QWidget* w, QList<QWidget*> extras = {});
    void sozinho(QWidget* w);
    void fim();

private:
    QWidget* m_pagina;
    QGridLayout* m_grade;
    int m_linha = 0;
};

QWidget* rolavel(QWidget* conteudo);
QLineEdit* caixa(QWidget* pai, const char* nome, int tag = kTagCriterio);
QLineEdit* caixaData(QWidget* pai, const char* nome);
QCheckBox* caixaMarca(QWidget* pai, const QString& legenda, const char* nome, int tag = kTagCriterio);
QPlainTextEdit* memo(QWidget* pai, const char* nome);
QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {});
// sql: the registry's (key, shown text) rows; regra: the profile rule restricting it.
ListaPesquisa* lista(QWidget* pai, const char* nome, const QString& sql, const char* regra = nullptr);
QGroupBox* grupoRadio(QWidget* pai, const QString& titulo, const char* nome, const QStringList& opcoes, int colunas,
                      QButtonGroup** grupo, int tag);
// Two boxes "a" between them, with their clear button when given.
QWidget* intervalo(QWidget* pai, QLineEdit* a, QLineEdit* b, QToolButton* limpa = nullptr);

// The entries of a selection that are not blank, trimmed.
QStringList naoVaziosDe(const QStringList& l);
// A list usable again after a picker greyed it.
void reabilita(QWidget* w);
// A list greyed (emptied and disabled) while a picker's selection stands;
// the check-list dialog's grey marks it for "Limpar" to bring back.
void bloqueia(QWidget* w, const QColor& cor);
// The check-list dialog over a registry; the single list, when given, gives
// way while any entry is chosen.
void multiSelecao(QWidget* pai, const QString& tabela, const QString& chave, const QString& exibido, QStringList& lista,
                  const db::SqlCondition& condicao, QComboBox* unica);

// The first column of a query's rows; nullopt when the query cannot run
// (a registry whose table is not in this database restricts nothing).
std::optional<QStringList> valoresDe(const QString& sql, const db::Params& params = {});
std::optional<QStringList> valoresDe(const dados::ConsultaLista& consulta);
// Two value sets that both restrict (nullopt: no restriction).
std::optional<QStringList> ambos(const std::optional<QStringList>& a, const std::optional<QStringList>& b);
// The values of a profile rule restricting the folder search.
std::optional<QStringList> regraPerfil(const char* chave);

// The registry picker with several choices: the chosen codes (apostrophes
// removed) or nullopt when nothing came back.
std::optional<QString> escolhe(const QString& operacao, const QString& atual,
                               std::optional<QStringList> permitidos = std::nullopt, const QString& argumento = {},
                               bool pareceres = false);

// The check-list dialog over a registry filling the list the picker fills;
// the single list gives way while any entry is chosen (its colour unchanged).
void listaAntiga(QWidget* pai, const QString& tabela, const QString& chave, const QString& exibido, QStringList& lista,
                 ListaPesquisa* unica);
// A list's multi-selection after a picker: greyed while it holds codes,
// usable again when it holds none.
void marcaSelecao(QWidget* w, const QString& codigos);

} // namespace lavrix::folders::fp
