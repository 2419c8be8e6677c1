// A code field that holds a CPF or CNPJ (the client, supplier and lawyer
// screens): the number typed or pasted with its usual punctuation enters as
// its digits under the check-digit rule, within the field's length; under
// the other rules the text stays as typed.
#include "support/screentest.h"

#include "ui_common/campocpfcnpj.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace lavrix::test {
namespace {

class CampoCpfCnpjTest : public ScreenTest {
protected:
    QLineEdit* campo(int regra)
    {
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = :r"), {{QStringLiteral("r"), regra}});
        auto* w = show(new QWidget);
        auto* e = new QLineEdit(w);
        e->setObjectName(QStringLiteral("edtCodigo"));
        e->setMaxLength(14);
        ui_common::aceitaCPFCNPJPontuado(e);
        e->show();
        return e;
    }
    QString cola(QLineEdit* e, const QString& texto)
    {
        QGuiApplication::clipboard()->setText(texto);
        e->setFocus();
        e->selectAll();
        e->paste();
        return e->text();
    }
};

TEST_P(CampoCpfCnpjTest, PunctuatedNumbersEnterAsTheirDigits)
{
    QLineEdit* e = campo(0);
    type(e->parentWidget(), QStringLiteral("edtCodigo"), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(e->text(), QStringLiteral("12345678909"));
    EXPECT_EQ(cola(e, QStringLiteral("12.345.678/0001-95")), QStringLiteral("12345678000195"));
    // The field's length still bounds the digits.
    type(e->parentWidget(), QStringLiteral("edtCodigo"), QStringLiteral("123456789012345"));
    EXPECT_EQ(e->text(), QStringLiteral("12345678901234"));
    // A code with letters stays as typed.
    type(e->parentWidget(), QStringLiteral("edtCodigo"), QStringLiteral("ABC.1"));
    EXPECT_EQ(e->text(), QStringLiteral("ABC.1"));
}

TEST_P(CampoCpfCnpjTest, OtherRulesKeepThePunctuation)
{
    for (int regra : {1, 2}) {
        SCOPED_TRACE(regra);
        QLineEdit* e = campo(regra);
        type(e->parentWidget(), QStringLiteral("edtCodigo"), QStringLiteral("001.002"));
        EXPECT_EQ(e->text(), QStringLiteral("001.002"));
    }
}

LAVRIX_INSTANTIATE_DB_TEST(CampoCpfCnpjTest);

} // namespace
} // namespace lavrix::test
