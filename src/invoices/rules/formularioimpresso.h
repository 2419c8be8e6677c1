#pragma once
// The invoice on a pre-printed form: the variable table filled from the
// invoice (Poe_Variaveis) and the template turned into printed lines. A
// placeholder is "[" + a 5-letter name + filler + "]", replaced by the
// variable cut or padded to the characters between the brackets; a value
// too long for it goes on in the next placeholder of the same name as far
// as the continuation offset carries it. Three installations wrap the item
// descriptions over the lines that hold the description alone.
#include "invoices/data/formularionotaf.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace lavrix::invoices {

// Name to text. A name that is not there prints as blanks.
using VariaveisNotaF = QHash<QString, QString>;

// The 90 entries: the invoice's 28, the items 1 to 12 four each
// ("QTI"/"DEI"/"VUI"/"VTI" + "01" ...), the retention sums over every item
// and their percentages of Valor ("0,00" when Valor is 0).
VariaveisNotaF Poe_Variaveis(const NotaFormulario& nota);

// How descriptions are laid out, by installation.
enum class DescricaoFormulario { Normal, Merrow, ErlumPirk };
DescricaoFormulario DescricaoFormularioDoPerfil(const QString& instalacao);

// One print: the placeholder state runs over the template's lines in order.
class FormularioNotaF {
public:
    FormularioNotaF(VariaveisNotaF variaveis, DescricaoFormulario descricao)
        : m_vars(std::move(variaveis)), m_descricao(descricao)
    {
    }
    // The printed line of a template line (accents removed, except on the
    // description continuation lines, written as they are).
    QString linha(const QString& modelo);
    QStringList imprime(const QStringList& modelo);
    // The placeholders replaced, nothing else (accents kept).
    QString substitui(const QString& modelo);

private:
    QString valor(const QString& nome, int largura) const;
    QString continuacao(const QString& nome, int comprimento);

    VariaveisNotaF m_vars;
    DescricaoFormulario m_descricao;
    QString m_ultimoNome;
    int m_deslocamento = 0;
    int m_colunaDescricao = 1;
    int m_continuacao = 1;
};

// The wrap of a description placeholder: the text padded or cut to
// largura + 1, then: under largura characters once trimmed, that text padded
// to largura; ending in a blank, trimmed; otherwise its last character
// dropped, cut after its last blank (past the first character) and padded.
QString QuebraDescricaoFormulario(const QString& texto, int largura);

} // namespace lavrix::invoices
