/*
 * Lets a line edit take a CPF or CNPJ with its punctuation and keep the bare number. The validator
 * rewrites the text inside validate, which Qt calls as the user edits, and then bounds it by the
 * maximum length the field had before. The field's own limit is raised to 18 because it would cut
 * a punctuated paste before the validator saw it.
 */
#include "ui_common/campocpfcnpj.h"

#include "core/routines/configuracaorotinas.h"
#include "core/routines/cpfcnpj.h"

#include <QLineEdit>
#include <QValidator>

namespace lavrix::ui_common {

namespace {

// The longest punctuated form ("12.345.678/0001-90").
constexpr int kTamanhoPontuado = 18;

class ValidadorCPFCNPJ : public QValidator {
public:
    ValidadorCPFCNPJ(int tamanho, QObject* parent) : QValidator(parent), m_tamanho(tamanho) {}

    State validate(QString& input, int& pos) const override
    {
        const QString numero = core::SemPontuacaoCPFCNPJ(input);
        // The configuration is read only when punctuation was found, so plain digits cost no
        // lookup.
        if (numero != input && regraDigitoVerificador()) {
            // The cursor keeps its place among the characters kept.
            pos = core::SemPontuacaoCPFCNPJ(input.left(pos)).size();
            if (pos > numero.size()) pos = numero.size();
            input = numero;
        }
        return input.size() > m_tamanho ? Invalid : Acceptable;
    }

private:
    static bool regraDigitoVerificador()
    {
        try {
            return core::LeConfiguracaoRotinas().cliCnpj == core::CliCNPJ_DigitoVerificador;
        } catch (const std::exception&) {
            return false;
        }
    }
    int m_tamanho;
};

} // namespace

void aceitaCPFCNPJPontuado(QLineEdit* campo)
{
    // The field's own length (none: unbounded) bounds what is kept.
    const int tamanho = campo->maxLength() >= 32767 ? 32767 : campo->maxLength();
    campo->setValidator(new ValidadorCPFCNPJ(tamanho, campo));
    if (campo->maxLength() < kTamanhoPontuado) campo->setMaxLength(kTamanhoPontuado);
}

} // namespace lavrix::ui_common
