#pragma once
// Runs Qt's QAbstractItemModelTester over a model for the object's lifetime
// (at once and on every change the model signals) and collects what it
// finds instead of aborting, so a test can show every problem:
//
//   test::ModelCheck check(model);
//   ... change the model the way screens do ...
//   EXPECT_EQ(check.problems(), QStringList());
#include <QAbstractItemModelTester>
#include <QStringList>
#include <memory>

namespace lavrix::test {

class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model);
    ~ModelCheck();
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

    QStringList problems() const;

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace lavrix::test
